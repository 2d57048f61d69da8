#include "ReportListView.h"

#include <QHeaderView>

namespace vorlen {

ReportListView::ReportListView(EventTable& table, QWidget* parent)
    : QTreeView(parent), m_model(new EventTableModel(table, this))
{
    setModel(m_model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setMinimumSectionSize(0);
    header()->setSectionsClickable(true);
    setFont(QFont(QStringLiteral("微软雅黑"), 9));
    applyCreatedColumnWidths();
    connect(m_model, &EventTableModel::stateSynced, this, &ReportListView::applyTableState);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { onCurrentChanged(current); });
    setEnabled(table.isEnabled());
    setVisible(table.isVisible());
}

void ReportListView::applyCreatedColumnWidths()
{
    const auto& columns = table().columns();
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        setShownColumnWidth(i, columns[static_cast<size_t>(i)].width);
}

int ReportListView::shownColumnWidth(int column) const
{
    return isColumnHidden(column) ? 0 : columnWidth(column);
}

void ReportListView::setShownColumnWidth(int column, int width)
{
    setColumnHidden(column, width == 0);
    if (width > 0)
        setColumnWidth(column, width);
}

void ReportListView::swapFirstColumn()
{
    if (shownColumnWidth(ColDuration) == kFirstColumnWidth) {
        setShownColumnWidth(ColDuration, 0);
        setShownColumnWidth(ColOccurredAt, kFirstColumnWidth);
    } else {
        setShownColumnWidth(ColOccurredAt, 0);
        setShownColumnWidth(ColDuration, kFirstColumnWidth);
    }
}

void ReportListView::focusInEvent(QFocusEvent* event)
{
    // Qt makes the first row current when a list without one gains the focus; a report list
    // only ever selects what the user or the table chose.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void ReportListView::applyTableState(int scrollTo)
{
    m_applyingState = true;
    const int selected = table().selection();
    const QModelIndex current = selected >= 0 && selected < m_model->rowCount()
                                    ? m_model->index(selected, 0)
                                    : QModelIndex();
    if (current != currentIndex()) {
        if (current.isValid())
            selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
        else
            selectionModel()->clear();
    }
    if (scrollTo >= 0 && scrollTo < m_model->rowCount())
        QTreeView::scrollTo(m_model->index(scrollTo, 0));
    setEnabled(table().isEnabled());
    if (isVisible() != table().isVisible() && parentWidget())
        setVisible(table().isVisible());
    m_applyingState = false;
}

void ReportListView::onCurrentChanged(const QModelIndex& current)
{
    if (m_applyingState)
        return;
    table().setSelection(current.isValid() ? current.row() : -1);
    emit userSelectionChanged(table().selection());
}

} // namespace vorlen
