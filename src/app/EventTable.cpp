#include "EventTable.h"

#include <algorithm>

namespace vorlen {

EventTable::EventTable(ListKind kind)
    : m_kind(kind), m_columns(columnsFor(kind)),
      m_visible(kind == ListKind::Mouse || kind == ListKind::Keyboard)
{
}

int EventTable::rowCount() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_rows.size());
}

void EventTable::markChangedLocked(int row, bool structural, bool state, bool& notify)
{
    if (structural || row >= 0)
        ++m_contentRevision;
    if (structural)
        m_pending.structural = true;
    if (row >= 0 && (m_pending.firstDirtyRow < 0 || row < m_pending.firstDirtyRow))
        m_pending.firstDirtyRow = row;
    if (state)
        m_pending.stateChanged = true;
    notify = !m_notifyPending;
    m_notifyPending = true;
}

void EventTable::notify(bool needed)
{
    if (!needed)
        return;
    std::function<void()> listener;
    {
        std::lock_guard lock(m_mutex);
        listener = m_listener;
    }
    if (listener)
        listener();
}

int EventTable::appendRow(const std::function<void(int, Row&)>& fill)
{
    bool needNotify = false;
    int index = 0;
    {
        std::lock_guard lock(m_mutex);
        index = static_cast<int>(m_rows.size());
        Row cells(m_columns.size());
        fill(index, cells);
        cells.resize(m_columns.size());
        m_rows.push_back(std::move(cells));
        m_ids.push_back(takeIdLocked());
        markChangedLocked(index, false, false, needNotify);
    }
    notify(needNotify);
    return index;
}

void EventTable::setText(int row, int column, std::string text)
{
    bool needNotify = false;
    {
        std::lock_guard lock(m_mutex);
        if (row < 0 || row >= static_cast<int>(m_rows.size()) || column < 0 ||
            column >= columnCount())
            return;
        m_rows[row][column] = std::move(text);
        markChangedLocked(row, false, false, needNotify);
    }
    notify(needNotify);
}

std::string EventTable::text(int row, int column) const
{
    std::lock_guard lock(m_mutex);
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || column < 0 || column >= columnCount())
        return {};
    return m_rows[row][column];
}

EventTable::Row EventTable::row(int index) const
{
    std::lock_guard lock(m_mutex);
    if (index < 0 || index >= static_cast<int>(m_rows.size()))
        return Row(m_columns.size());
    return m_rows[index];
}

EventTable::RowId EventTable::rowId(int row) const
{
    std::lock_guard lock(m_mutex);
    if (row < 0 || row >= static_cast<int>(m_ids.size()))
        return 0;
    return m_ids[static_cast<size_t>(row)];
}

int EventTable::rowOf(RowId id) const
{
    std::lock_guard lock(m_mutex);
    const auto found = std::find(m_ids.begin(), m_ids.end(), id);
    return found == m_ids.end() ? -1 : static_cast<int>(found - m_ids.begin());
}

EventTable::Rows EventTable::snapshot() const
{
    std::lock_guard lock(m_mutex);
    return {m_rows, m_ids};
}

void EventTable::replaceRows(int first, int count, Rows rows)
{
    bool needNotify = false;
    {
        std::lock_guard lock(m_mutex);
        replaceRowsLocked(first, count, std::move(rows), needNotify);
    }
    notify(needNotify);
}

bool EventTable::exchangeRows(int first, const Rows& expected, int expectedCount, Rows replacement)
{
    bool needNotify = false;
    {
        std::lock_guard lock(m_mutex);
        const size_t count = expected.cells.size();
        if (static_cast<int>(m_rows.size()) != expectedCount || first < 0 ||
            expected.ids.size() != count || static_cast<size_t>(first) + count > m_rows.size() ||
            !std::equal(expected.ids.begin(), expected.ids.end(), m_ids.begin() + first) ||
            !std::equal(expected.cells.begin(), expected.cells.end(), m_rows.begin() + first))
            return false;
        replaceRowsLocked(first, static_cast<int>(count), std::move(replacement), needNotify);
    }
    notify(needNotify);
    return true;
}

void EventTable::replaceRowsLocked(int first, int count, Rows rows, bool& needNotify)
{
    const int size = static_cast<int>(m_rows.size());
    first = std::clamp(first, 0, size);
    count = std::clamp(count, 0, size - first);
    rows.ids.resize(rows.cells.size());
    for (RowId& id : rows.ids) {
        if (id == 0)
            id = takeIdLocked();
        m_nextId = std::max(m_nextId, id + 1);
    }
    for (auto& cells : rows.cells)
        cells.resize(m_columns.size());
    const RowId selected = m_selection >= 0 ? m_ids[static_cast<size_t>(m_selection)] : RowId{0};
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + first + count);
    m_ids.erase(m_ids.begin() + first, m_ids.begin() + first + count);
    m_rows.insert(m_rows.begin() + first, std::make_move_iterator(rows.cells.begin()),
                  std::make_move_iterator(rows.cells.end()));
    m_ids.insert(m_ids.begin() + first, rows.ids.begin(), rows.ids.end());
    const auto kept = std::find(m_ids.begin(), m_ids.end(), selected);
    m_selection =
        selected != 0 && kept != m_ids.end() ? static_cast<int>(kept - m_ids.begin()) : -1;
    markChangedLocked(first, true, true, needNotify);
}

void EventTable::removeRow(int row)
{
    bool needNotify = false;
    {
        std::lock_guard lock(m_mutex);
        if (row < 0 || row >= static_cast<int>(m_rows.size()))
            return;
        m_rows.erase(m_rows.begin() + row);
        m_ids.erase(m_ids.begin() + row);
        if (m_selection == row)
            m_selection = -1;
        else if (m_selection > row)
            --m_selection;
        markChangedLocked(row, true, true, needNotify);
    }
    notify(needNotify);
}

int EventTable::removeRowsIf(int first, int last, const std::function<bool(const Row&)>& match)
{
    bool needNotify = false;
    int removed = 0;
    {
        std::lock_guard lock(m_mutex);
        const int count = static_cast<int>(m_rows.size());
        first = std::max(first, 0);
        last = std::min(last, count);
        if (first >= last)
            return 0;
        int kept = first;
        int newSelection = m_selection;
        for (int i = first; i < last; ++i) {
            if (match(m_rows[i])) {
                if (i == m_selection)
                    newSelection = -1;
                else if (i < m_selection && newSelection >= 0)
                    --newSelection;
                continue;
            }
            if (kept != i) {
                m_rows[kept] = std::move(m_rows[i]);
                m_ids[kept] = m_ids[i];
            }
            ++kept;
        }
        removed = last - kept;
        if (removed == 0)
            return 0;
        m_rows.erase(m_rows.begin() + kept, m_rows.begin() + last);
        m_ids.erase(m_ids.begin() + kept, m_ids.begin() + last);
        if (m_selection >= last)
            newSelection = m_selection - removed;
        m_selection = newSelection;
        markChangedLocked(first, true, true, needNotify);
    }
    notify(needNotify);
    return removed;
}

int EventTable::insertRow(int at, Row cells)
{
    bool needNotify = false;
    int index = 0;
    {
        std::lock_guard lock(m_mutex);
        index = std::clamp(at, 0, static_cast<int>(m_rows.size()));
        cells.resize(m_columns.size());
        m_rows.insert(m_rows.begin() + index, std::move(cells));
        m_ids.insert(m_ids.begin() + index, takeIdLocked());
        if (m_selection >= index)
            ++m_selection;
        markChangedLocked(index, true, true, needNotify);
    }
    notify(needNotify);
    return index;
}

void EventTable::moveRow(int from, int to)
{
    bool needNotify = false;
    {
        std::lock_guard lock(m_mutex);
        const int count = static_cast<int>(m_rows.size());
        if (from < 0 || from >= count || to < 0 || to >= count || from == to)
            return;
        Row moved = std::move(m_rows[from]);
        m_rows.erase(m_rows.begin() + from);
        m_rows.insert(m_rows.begin() + to, std::move(moved));
        const RowId movedId = m_ids[static_cast<size_t>(from)];
        m_ids.erase(m_ids.begin() + from);
        m_ids.insert(m_ids.begin() + to, movedId);
        if (m_selection == from)
            m_selection = to;
        else if (from < to && m_selection > from && m_selection <= to)
            --m_selection;
        else if (to < from && m_selection >= to && m_selection < from)
            ++m_selection;
        markChangedLocked(std::min(from, to), true, true, needNotify);
    }
    notify(needNotify);
}

void EventTable::rewriteColumn(
    int column, int first,
    const std::function<std::optional<std::string>(int, const std::string&)>& rewrite)
{
    bool needNotify = false;
    {
        std::lock_guard lock(m_mutex);
        if (column < 0 || column >= columnCount())
            return;
        int firstChanged = -1;
        for (int i = std::max(first, 0); i < static_cast<int>(m_rows.size()); ++i) {
            std::optional<std::string> text = rewrite(i, m_rows[i][column]);
            if (!text)
                continue;
            m_rows[i][column] = std::move(*text);
            if (firstChanged < 0)
                firstChanged = i;
        }
        if (firstChanged < 0)
            return;
        markChangedLocked(firstChanged, false, false, needNotify);
    }
    notify(needNotify);
}

void EventTable::clear()
{
    assignRows({});
}

void EventTable::assignRows(std::vector<Row> rows)
{
    bool needNotify = false;
    {
        std::lock_guard lock(m_mutex);
        for (auto& cells : rows)
            cells.resize(m_columns.size());
        m_rows = std::move(rows);
        m_ids.resize(m_rows.size());
        for (RowId& id : m_ids)
            id = takeIdLocked();
        m_selection = -1;
        m_pending.scrollTo = -1;
        markChangedLocked(0, true, true, needNotify);
    }
    notify(needNotify);
}

void EventTable::ensureVisible(int row)
{
    bool needNotify = false;
    {
        std::lock_guard lock(m_mutex);
        m_pending.scrollTo = row;
        markChangedLocked(-1, false, true, needNotify);
    }
    notify(needNotify);
}

int EventTable::selection() const
{
    std::lock_guard lock(m_mutex);
    return m_selection;
}

void EventTable::setSelection(int row)
{
    bool needNotify = false;
    {
        std::lock_guard lock(m_mutex);
        const int normalized = (row >= 0 && row < static_cast<int>(m_rows.size())) ? row : -1;
        if (normalized == m_selection)
            return;
        m_selection = normalized;
        markChangedLocked(-1, false, true, needNotify);
    }
    notify(needNotify);
}

bool EventTable::isEnabled() const
{
    std::lock_guard lock(m_mutex);
    return m_enabled;
}

void EventTable::setEnabled(bool enabled)
{
    bool needNotify = false;
    {
        std::lock_guard lock(m_mutex);
        if (m_enabled == enabled)
            return;
        m_enabled = enabled;
        markChangedLocked(-1, false, true, needNotify);
    }
    notify(needNotify);
}

bool EventTable::isVisible() const
{
    std::lock_guard lock(m_mutex);
    return m_visible;
}

void EventTable::setVisible(bool visible)
{
    bool needNotify = false;
    {
        std::lock_guard lock(m_mutex);
        if (m_visible == visible)
            return;
        m_visible = visible;
        markChangedLocked(-1, false, true, needNotify);
    }
    notify(needNotify);
}

uint64_t EventTable::contentRevision() const
{
    std::lock_guard lock(m_mutex);
    return m_contentRevision;
}

void EventTable::setChangeListener(std::function<void()> listener)
{
    std::lock_guard lock(m_mutex);
    m_listener = std::move(listener);
}

TableChanges EventTable::takeChanges()
{
    std::lock_guard lock(m_mutex);
    TableChanges changes = m_pending;
    changes.rowCount = static_cast<int>(m_rows.size());
    m_pending = {};
    m_notifyPending = false;
    return changes;
}

} // namespace vorlen
