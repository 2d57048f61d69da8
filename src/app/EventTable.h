#pragma once
#include "ListColumns.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vorlen {

// What changed in a table since the last takeChanges(), for the GUI mirror.
struct TableChanges {
    bool structural = false;   // rows were removed or the table was cleared: rebuild the view
    int firstDirtyRow = -1;    // lowest row whose cells changed or that was inserted (-1: none)
    int rowCount = 0;          // row count when the changes were taken
    int scrollTo = -1;         // latest row asked to be made visible (-1: none)
    bool stateChanged = false; // selection, enabled or visible changed
};

// The authoritative row store of one report list: text cells, selection, enabled and
// visible flags. Every operation holds the table's mutex for exactly that operation, so any
// thread may call it; appendRow makes a whole row appear at once.
class EventTable {
public:
    using Row = std::vector<std::string>;
    // Names a row for as long as it exists, wherever it moves; 0 names none. Ids are never
    // reused within a table, so what is keyed by them (row colours, undo steps) follows rows
    // through inserts, deletes and filters and never lands on a newcomer.
    using RowId = uint64_t;
    // Rows with their ids, as a stretch of the table or the whole of it.
    struct Rows {
        std::vector<Row> cells;
        std::vector<RowId> ids;
        bool operator==(const Rows&) const = default;
    };

    explicit EventTable(ListKind kind);
    EventTable(const EventTable&) = delete;
    EventTable& operator=(const EventTable&) = delete;

    ListKind kind() const { return m_kind; }
    const std::vector<ColumnSpec>& columns() const { return m_columns; }
    int columnCount() const { return static_cast<int>(m_columns.size()); }

    int rowCount() const;
    // Appends a whole row; `fill` runs under the lock with the new row's index and its cells
    // (all empty) so that a cell can depend on the index. It must not touch other tables.
    int appendRow(const std::function<void(int index, Row& cells)>& fill);
    void setText(int row, int column, std::string text);
    // Empty for a missing row or cell.
    std::string text(int row, int column) const;
    Row row(int index) const;
    RowId rowId(int row) const;
    // The row holding `id`, or -1.
    int rowOf(RowId id) const;
    // Every row with its id, in one hold of the lock.
    Rows snapshot() const;
    // Replaces the `count` rows from `first` by `rows`, ids included (undo and redo give rows
    // back under the ids they had). The selection is kept when its row stays, else dropped.
    void replaceRows(int first, int count, Rows rows);
    // replaceRows of the rows `expected` names, only while the table holds exactly them from
    // `first` and has `expectedCount` rows; false (nothing changed) otherwise.
    bool exchangeRows(int first, const Rows& expected, int expectedCount, Rows replacement);
    // Inserts a whole row at `at` (clamped to the rows there are); returns its index. The
    // selection stays on its row.
    int insertRow(int at, Row cells);
    void removeRow(int row);
    // Moves one row to the index `to`; the selection stays on its row.
    void moveRow(int from, int to);
    // Rewrites, under one hold of the lock, the cells of `column` from row `first` on for
    // which `rewrite` (given the row index and the cell) returns a text.
    void rewriteColumn(
        int column, int first,
        const std::function<std::optional<std::string>(int, const std::string&)>& rewrite);
    // Removes, in one step, the rows of [first, last) that `match` accepts, keeping the
    // order of the rest; returns how many went. Long filters use it in slices so that
    // they neither copy the table nor shift its tail once per removed row.
    int removeRowsIf(int first, int last, const std::function<bool(const Row&)>& match);
    void clear();
    // Replaces every row at once (loaders and filters that rebuild a list).
    void assignRows(std::vector<Row> rows);

    void ensureVisible(int row);
    int selection() const;
    void setSelection(int row);
    bool isEnabled() const;
    void setEnabled(bool enabled);
    bool isVisible() const;
    void setVisible(bool visible);

    // Counts the changes of rows and cells (not of selection, visibility or enabled state), so
    // a caller can tell whether the content changed since it last looked.
    uint64_t contentRevision() const;

    // Called from the changing thread, outside the lock, after the first change that follows
    // a takeChanges(); later changes are folded into the same pending notification.
    void setChangeListener(std::function<void()> listener);
    TableChanges takeChanges();

private:
    void markChangedLocked(int row, bool structural, bool state, bool& notify);
    void notify(bool needed);
    RowId takeIdLocked() { return m_nextId++; }
    void replaceRowsLocked(int first, int count, Rows rows, bool& needNotify);

    const ListKind m_kind;
    const std::vector<ColumnSpec> m_columns;
    mutable std::mutex m_mutex;
    std::vector<Row> m_rows;
    std::vector<RowId> m_ids; // beside m_rows, one each
    RowId m_nextId = 1;
    int m_selection = -1;
    bool m_enabled = true;
    bool m_visible = true;
    TableChanges m_pending;
    bool m_notifyPending = false;
    uint64_t m_contentRevision = 0;
    std::function<void()> m_listener;
};

} // namespace vorlen
