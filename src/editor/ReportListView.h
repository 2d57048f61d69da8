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

private:
    void applyTableState(int scrollTo);
    void onCurrentChanged(const QModelIndex& current);

    EventTableModel* m_model;
    bool m_applyingState = false;
};

} // namespace vorlen
