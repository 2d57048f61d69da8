/*
 * Shows one event table to Qt views and keeps the row count those views were last told, apart from
 * the table's own count. A change in the table queues a call to the model's thread, which starts a
 * single-shot timer; when that fires, `syncNow` takes the gathered changes and reports them as a
 * reset, a data change or inserted rows. Until then cells are read by the mirrored count, so rows
 * appended meanwhile stay unseen. An accepted edit goes to the duration editor, or straight into
 * the table when none is set.
 */
#include "EventTableModel.h"
#include "app/ShownText.h"
#include "core/CellColourTable.h"

#include <QBrush>
#include <QColor>

namespace vorlen {

EventTableModel::EventTableModel(EventTable& table, QObject* parent)
    : QAbstractTableModel(parent), m_table(table)
{
    m_syncTimer.setSingleShot(true);
    m_syncTimer.setInterval(kSyncIntervalMs);
    connect(&m_syncTimer, &QTimer::timeout, this, &EventTableModel::syncNow);
    m_table.setChangeListener([this] {
        // The listener may be called from another thread, and a QTimer must be started in the
        // thread it lives in, so the call is queued rather than made directly.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // A running timer is not restarted. A steady stream of changes therefore cannot
                // keep pushing the sync back.
                if (!m_syncTimer.isActive())
                    m_syncTimer.start();
            },
            Qt::QueuedConnection);
    });
    // Changes gathered so far are taken and thrown away, since the row count read next already
    // covers them.
    m_table.takeChanges();
    m_rowCount = m_table.rowCount();
}

EventTableModel::~EventTableModel()
{
    // The listener captures `this`, so it must not stay in the table after the model is gone.
    m_table.setChangeListener(nullptr);
}

int EventTableModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_rowCount;
}

int EventTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_table.columnCount();
}

QVariant EventTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rowCount)
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return QString::fromStdString(m_table.text(index.row(), index.column()));
    // The policy column is hidden or narrow: every cell of a row with a policy shows it.
    if (role == Qt::ToolTipRole) {
        const std::string policy = m_table.text(index.row(), ColPolicy);
        return policy.empty() ? QVariant()
                              : QVariant(tr("策略：%1").arg(QString::fromStdString(policy)));
    }
    if ((role == Qt::ForegroundRole || role == Qt::BackgroundRole) && m_colours) {
        // Colours are looked up by the row's id, not by its position in the list.
        const auto cell =
            m_colours->find(m_table.kind(), m_table.rowId(index.row()), index.column());
        if (!cell)
            return {};
        const Rgb colour = role == Qt::ForegroundRole ? cell->text : cell->background;
        // Red is in the lowest byte and blue in the third: 0x0000FF gives QColor(255, 0, 0),
        // 0xFF0000 gives QColor(0, 0, 255).
        return QBrush(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    }
    return {};
}

Qt::ItemFlags EventTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == ColDuration)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool EventTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() != ColDuration ||
        index.row() >= m_rowCount)
        return false;
    const std::string text = value.toString().toStdString();
    if (m_durationEditor)
        m_durationEditor(index.row(), text);
    else
        m_table.setText(index.row(), ColDuration, text);
    emit dataChanged(index, index);
    return true;
}

QVariant EventTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= m_table.columnCount())
        return {};
    return shownText("ListColumns", m_table.columns()[static_cast<size_t>(section)].header);
}

void EventTableModel::syncNow()
{
    // A direct call also covers what the pending timer was started for, so that timer is
    // cancelled.
    m_syncTimer.stop();
    const TableChanges changes = m_table.takeChanges();
    if (changes.structural) {
        // The mirrored count changes between the begin and end calls, as Qt requires, so views
        // never see it move unannounced.
        beginResetModel();
        m_rowCount = changes.rowCount;
        endResetModel();
    } else {
        const int before = m_rowCount;
        // Only rows the views already know are reported as changed. With 10 known rows, first
        // dirty row 8 and 12 rows now, rows 8 to 9 are reported changed and rows 10 to 11
        // inserted.
        if (changes.firstDirtyRow >= 0 && changes.firstDirtyRow < before)
            emit dataChanged(index(changes.firstDirtyRow, 0),
                             index(before - 1, m_table.columnCount() - 1));
        if (changes.rowCount > before) {
            beginInsertRows({}, before, changes.rowCount - 1);
            m_rowCount = changes.rowCount;
            endInsertRows();
        }
    }
    if (changes.stateChanged || changes.structural || changes.scrollTo >= 0)
        emit stateSynced(changes.scrollTo);
}

} // namespace vorlen
