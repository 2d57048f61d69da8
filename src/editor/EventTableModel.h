#pragma once
#include "app/EventTable.h"

#include <QAbstractTableModel>
#include <QTimer>

namespace vorlen {

// The GUI-thread mirror of one EventTable. Change notifications from any thread are folded
// into one sync per frame, so a burst of appended rows costs a few repaints, not one each.
class EventTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kSyncIntervalMs = 15;

    explicit EventTableModel(EventTable& table, QObject* parent = nullptr);
    ~EventTableModel() override;

    EventTable& table() const { return m_table; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Brings the mirror up to date now (the timer does it otherwise).
    void syncNow();

signals:
    // Selection, enabled or visible flags changed, or a row asked to be made visible (-1: none).
    void stateSynced(int scrollTo);

private:
    EventTable& m_table;
    int m_rowCount = 0;
    QTimer m_syncTimer;
};

} // namespace vorlen
