#pragma once
#include "app/ListColumns.h"
#include "core/EditorKeys.h"

#include <QMenu>

#include <functional>
#include <string_view>
#include <vector>

namespace vorlen {

// The context menu of one visible list ("menu" of `mouseList`, "menu4" of `keyboardList`,
// "menu3" of `subList`) with its entries, nesting and shortcut texts. The shortcut texts are
// only shown: the keys themselves belong to the lists' key handling.
class ListContextMenu : public QMenu {
    Q_OBJECT
public:
    struct Handlers {
        std::function<void(EditorCommand)> run;
        // "只看" (filter false) or "过滤" (filter true) of one kind.
        std::function<void(bool filter, std::string_view key)> kind;
    };

    ListContextMenu(ListKind list, Handlers handlers, QWidget* parent = nullptr);

    // Shows the entries that act on the current row only when the list has one.
    void showRowEntries(bool selected);
    // Enables "撤销" and "重做" when there is a step to take back or to make again.
    void showHistory(bool canUndo, bool canRedo);
    // The entry with this caption (shortcut text left out) in `menu` (default: this one).
    QAction* entry(const QString& caption, const QMenu* menu = nullptr) const;
    // The "鼠标" submenu of "只看" (filter false) or of "过滤" (filter true); null elsewhere.
    QMenu* kindMenu(bool filter) const { return filter ? m_filterKinds : m_showOnlyKinds; }

private:
    QAction* add(QMenu* menu, const char* caption, const char* shortcut, EditorCommand command,
                 bool needsRow);
    QMenu* addKindMenu(const char* caption, bool filter);
    void addHistoryEntries();

    Handlers m_handlers;
    std::vector<QAction*> m_rowEntries;
    QMenu* m_showOnlyKinds = nullptr;
    QMenu* m_filterKinds = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
};

} // namespace vorlen
