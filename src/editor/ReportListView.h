#pragma once
#include "EventTableModel.h"

#include <QTreeView>

namespace vorlen {

// A report list: the view of one EventTable with its columns as created (hidden columns have
// width 0), following the table's selection, enabled and visible flags.
class ReportListView : public QTreeView {
    Q_OBJECT
public:
    ReportListView(EventTable& table, QWidget* parent = nullptr);

    EventTable& table() const { return m_model->table(); }
    EventTableModel* eventModel() const { return m_model; }

    // Applies the column widths the list was created with.
    void applyCreatedColumnWidths();

    // A column's width as the list shows it: 0 while hidden.
    int shownColumnWidth(int column) const;
    // 0 hides the column.
    void setShownColumnWidth(int column, int width);
    // A header click: the 88-pixel slot shows Duration or `ColOccurredAt`, in turn.
    void swapFirstColumn();

    static constexpr int kFirstColumnWidth = 88;

signals:
    // The user (not the table) made another row current; -1: none.
    void userSelectionChanged(int row);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void applyTableState(int scrollTo);
    void onCurrentChanged(const QModelIndex& current);

    EventTableModel* m_model;
    bool m_applyingState = false;
};

} // namespace vorlen
