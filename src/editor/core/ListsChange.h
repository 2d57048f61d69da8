#pragma once
#include "CellColourTable.h"
#include "app/EventTable.h"

#include <optional>
#include <vector>

namespace vorlen {

class AppState;

// The smallest stretch of one list that an edit changed: the rows from `first` that the
// list had before and those it had after, with their ids, and its row counts.
struct RowsDiff {
    ListKind list = ListKind::Mouse;
    int first = 0;
    EventTable::Rows before;
    EventTable::Rows after;
    int countBefore = 0;
    int countAfter = 0;
};

// None when the two states of the list are the same.
std::optional<RowsDiff> diffRows(ListKind list, const EventTable::Rows& before,
                                 const EventTable::Rows& after);

// One colour cell before and after an edit (none: the list's own colours).
struct ColourDiff {
    ListKind list = ListKind::Mouse;
    EventTable::RowId row = 0;
    int column = 0;
    std::optional<CellColour> before;
    std::optional<CellColour> after;
};

// What one edit did to the visible lists and their colours: enough to take it back and to
// make it again.
struct ListsChange {
    std::vector<RowsDiff> rows;
    std::vector<ColourDiff> colours;
    bool empty() const { return rows.empty() && colours.empty(); }
};

enum class ChangeDirection { Undo, Redo };

// Watches `mouseList`, `keyboardList` and `subList` and the colours from its making to
// finish(), which tells what changed in between.
class ListsChangeRecorder {
public:
    ListsChangeRecorder(AppState& state, const CellColourTable& colours);
    ListsChange finish() const;

private:
    AppState& m_state;
    const CellColourTable& m_colours;
    std::vector<EventTable::Rows> m_before;
    std::vector<std::vector<CellColour>> m_coloursBefore;
};

// Whether the lists are as `change` left them (Undo) or found them (Redo), so that applying
// it gives exactly the rows it knew. `subList` is not asked: "只看" rebuilds it freely, and a
// part of it that no longer fits is left out when the change is applied.
bool changeApplies(AppState& state, const ListsChange& change, ChangeDirection direction);

// Takes the change back (Undo) or makes it again (Redo). Returns false, changing nothing of
// `mouseList` and `keyboardList`, when they no longer hold what the change expects.
bool applyChange(AppState& state, CellColourTable& colours, const ListsChange& change,
                 ChangeDirection direction);

} // namespace vorlen
