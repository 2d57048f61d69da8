#pragma once
#include "app/EventTable.h"

#include <QAbstractTableModel>
#include <QTimer>

#include <functional>
#include <string>

namespace vorlen {

class CellColourTable;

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
    // Duration is editable in place (the view decides when an edit may start).
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Carries out an in-place edit of a row's Duration with the typed text; without one the
    // text is stored as it is.
    using DurationEditor = std::function<void(int row, const std::string& text)>;
    void setDurationEditor(DurationEditor editor) { m_durationEditor = std::move(editor); }

    // Cells found in the table are drawn in its colours; null draws every cell plainly.
    void setCellColours(const CellColourTable* colours) { m_colours = colours; }

    // Brings the mirror up to date now (the timer does it otherwise).
    void syncNow();

signals:
    // Selection, enabled or visible flags changed, or a row asked to be made visible (-1: none).
    void stateSynced(int scrollTo);

private:
    EventTable& m_table;
    int m_rowCount = 0;
    const CellColourTable* m_colours = nullptr;
    DurationEditor m_durationEditor;
    QTimer m_syncTimer;
};

} // namespace vorlen
