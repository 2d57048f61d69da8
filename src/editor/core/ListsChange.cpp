/*
 * Records what an edit did to three lists and their colours, and takes it back or makes it again.
 * A ListsChangeRecorder copies everything when it is made and compares in finish(), where diffRows
 * cuts each list down to the stretch between the common head and the common tail. applyChange
 * swaps these stretches in `mouseList` and `keyboardList` first, then in `subList`, and writes the
 * colours last. changeApplies tests the two main lists beforehand without changing them.
 */
#include "ListsChange.h"
#include "app/AppState.h"

#include <algorithm>
#include <array>

namespace vorlen {

namespace {

// The lists an edit can change, in the order they are watched and applied.
constexpr std::array kEditedLists{ListKind::Mouse, ListKind::Keyboard, ListKind::Sub};

// Cells and ids run in parallel, so both are cut at the same places. first + count must not pass
// the end of the rows; the callers see to that.
EventTable::Rows stretch(const EventTable::Rows& rows, size_t first, size_t count)
{
    EventTable::Rows part;
    part.cells.assign(rows.cells.begin() + static_cast<std::ptrdiff_t>(first),
                      rows.cells.begin() + static_cast<std::ptrdiff_t>(first + count));
    part.ids.assign(rows.ids.begin() + static_cast<std::ptrdiff_t>(first),
                    rows.ids.begin() + static_cast<std::ptrdiff_t>(first + count));
    return part;
}

// The ids count as well: a row replaced by another with the same texts is a change.
bool sameRow(const EventTable::Rows& a, size_t i, const EventTable::Rows& b, size_t j)
{
    return a.ids[i] == b.ids[j] && a.cells[i] == b.cells[j];
}

std::optional<CellColour> colourOf(const std::vector<CellColour>& cells, EventTable::RowId row,
                                   int column)
{
    for (const CellColour& cell : cells)
        if (cell.row == row && cell.column == column)
            return cell;
    return std::nullopt;
}

// Two missing entries are the same; a missing and a present one differ whatever the colours are.
bool sameColour(const std::optional<CellColour>& a, const std::optional<CellColour>& b)
{
    if (!a || !b)
        return a.has_value() == b.has_value();
    return a->text == b->text && a->background == b->background;
}

// The part of the diff the table holds now, and the part that replaces it.
const EventTable::Rows& expectedRows(const RowsDiff& diff, ChangeDirection direction)
{
    return direction == ChangeDirection::Undo ? diff.after : diff.before;
}

const EventTable::Rows& wantedRows(const RowsDiff& diff, ChangeDirection direction)
{
    return direction == ChangeDirection::Undo ? diff.before : diff.after;
}

int expectedCount(const RowsDiff& diff, ChangeDirection direction)
{
    return direction == ChangeDirection::Undo ? diff.countAfter : diff.countBefore;
}

// For Undo the table must hold the `after` rows at diff.first and gets the `before` rows; for Redo
// it is the other way round.
bool exchange(EventTable& table, const RowsDiff& diff, ChangeDirection direction)
{
    return table.exchangeRows(diff.first, expectedRows(diff, direction),
                              expectedCount(diff, direction), wantedRows(diff, direction));
}

ChangeDirection reversed(ChangeDirection direction)
{
    return direction == ChangeDirection::Undo ? ChangeDirection::Redo : ChangeDirection::Undo;
}

} // namespace

std::optional<RowsDiff> diffRows(ListKind list, const EventTable::Rows& before,
                                 const EventTable::Rows& after)
{
    const size_t shorter = std::min(before.cells.size(), after.cells.size());
    size_t prefix = 0;
    while (prefix < shorter && sameRow(before, prefix, after, prefix))
        ++prefix;
    if (prefix == before.cells.size() && prefix == after.cells.size())
        return std::nullopt;
    size_t suffix = 0;
    // The tail may use only rows the head has not claimed, or the two would overlap. With 3 rows
    // before, 5 after and a head of 2, the tail is at most 1 row.
    while (suffix < shorter - prefix && sameRow(before, before.cells.size() - 1 - suffix, after,
                                                after.cells.size() - 1 - suffix))
        ++suffix;
    RowsDiff diff;
    diff.list = list;
    diff.first = static_cast<int>(prefix);
    // An insertion leaves this part empty, a deletion the next one. Deleting rows 3 and 4 of 10
    // gives a head of 3 and a tail of 5: two rows here, none in `after`, and the counts 10 and 8.
    diff.before = stretch(before, prefix, before.cells.size() - prefix - suffix);
    diff.after = stretch(after, prefix, after.cells.size() - prefix - suffix);
    diff.countBefore = static_cast<int>(before.cells.size());
    diff.countAfter = static_cast<int>(after.cells.size());
    return diff;
}

ListsChangeRecorder::ListsChangeRecorder(AppState& state, const CellColourTable& colours)
    : m_state(state), m_colours(colours)
{
    // The copies are stored in the order of kEditedLists, because finish() finds them by the same
    // index.
    for (ListKind list : kEditedLists) {
        m_before.push_back(state.list(list).snapshot());
        m_coloursBefore.push_back(colours.entries(list));
    }
}

ListsChange ListsChangeRecorder::finish() const
{
    ListsChange change;
    for (size_t i = 0; i < kEditedLists.size(); ++i) {
        const ListKind list = kEditedLists[i];
        if (auto diff = diffRows(list, m_before[i], m_state.list(list).snapshot()))
            change.rows.push_back(std::move(*diff));
        const std::vector<CellColour> after = m_colours.entries(list);
        // Cells are known by row id and not by index, so an entry still means the same row after
        // rows above it have gone.
        const auto note = [&](EventTable::RowId row, int column) {
            const auto was = colourOf(m_coloursBefore[i], row, column);
            const auto is = colourOf(after, row, column);
            const bool noted =
                std::any_of(change.colours.begin(), change.colours.end(), [&](const ColourDiff& d) {
                    return d.list == list && d.row == row && d.column == column;
                });
            if (!noted && !sameColour(was, is))
                change.colours.push_back({list, row, column, was, is});
        };
        // Both the old and the new entries are gone through, to catch colours that were lost as
        // well as those gained. A cell found in both is added only once, thanks to `noted`.
        for (const CellColour& cell : m_coloursBefore[i])
            note(cell.row, cell.column);
        for (const CellColour& cell : after)
            note(cell.row, cell.column);
    }
    return change;
}

bool changeApplies(AppState& state, const ListsChange& change, ChangeDirection direction)
{
    for (const RowsDiff& diff : change.rows) {
        if (diff.list == ListKind::Sub)
            continue;
        const EventTable::Rows now = state.list(diff.list).snapshot();
        const EventTable::Rows& expected = expectedRows(diff, direction);
        // The count is compared first: when it is right, the stretch lies inside the list and can
        // be cut out without running past its end.
        if (static_cast<int>(now.cells.size()) != expectedCount(diff, direction) ||
            stretch(now, static_cast<size_t>(diff.first), expected.cells.size()) != expected)
            return false;
    }
    return true;
}

bool applyChange(AppState& state, CellColourTable& colours, const ListsChange& change,
                 ChangeDirection direction)
{
    // Exchanges made so far. If `keyboardList` refuses after `mouseList` was changed, the one in
    // `mouseList` is made again in the opposite direction, so the two lists never stay half
    // changed.
    std::vector<const RowsDiff*> done;
    for (const RowsDiff& diff : change.rows) {
        if (diff.list == ListKind::Sub)
            continue;
        if (!exchange(state.list(diff.list), diff, direction)) {
            for (const RowsDiff* made : done)
                exchange(state.list(made->list), *made, reversed(direction));
            return false;
        }
        done.push_back(&diff);
    }
    // Reached only when the main lists have accepted the change, so a refused one leaves `subList`
    // and the colours alone too.
    for (const RowsDiff& diff : change.rows)
        if (diff.list == ListKind::Sub)
            exchange(state.subList, diff, direction);
    // A cell without an entry on the wanted side is set to kBlack on kWhite, the pair RowMarker
    // also uses to take its paint off.
    for (const ColourDiff& cell : change.colours) {
        const auto& colour = direction == ChangeDirection::Undo ? cell.before : cell.after;
        colours.setCellColour(cell.list, cell.row, cell.column, colour ? colour->text : kBlack,
                              colour ? colour->background : kWhite);
    }
    return true;
}

} // namespace vorlen
