#pragma once
#include "app/ListColumns.h"
#include "core/EditorCommands.h"

#include <QMenu>

#include <functional>
#include <string_view>
#include <vector>

namespace vorlen {

// The context menu of one visible list ("menu" of `mouseList`, "menu4" of `keyboardList`,
// "menu3" of `subList`), laid out from the editor's command table. The shortcut texts are
// only shown: the keys themselves belong to the lists' key handling.
class ListContextMenu : public QMenu {
    Q_OBJECT
public:
    struct Handlers {
        std::function<void(EditorCommand)> run;
        // "只看" (filter false) or "过滤" (filter true) of one kind.
        std::function<void(bool filter, std::string_view key)> kind;
    };

    static constexpr std::string_view kShowOnlyId = "showOnly";
    static constexpr std::string_view kFilterId = "filter";

    ListContextMenu(ListKind list, Handlers handlers, QWidget* parent = nullptr);

    // Shows the entries that act on the current row only when the list has one.
    void showRowEntries(bool selected);
    // Enables "撤销" and "重做" when there is a step to take back or to make again.
    void showHistory(bool canUndo, bool canRedo);
    // The entry with this ASCII id (a command's or kind's id, kShowOnlyId, kFilterId) in
    // `menu` (default: this one).
    QAction* entry(std::string_view id, const QMenu* menu = nullptr) const;
    // The "鼠标" submenu of "只看" (filter false) or of "过滤" (filter true); null elsewhere.
    QMenu* kindMenu(bool filter) const { return filter ? m_filterKinds : m_showOnlyKinds; }

private:
    QAction* addCommand(const EditorCommandSpec& commandEntry, bool showShortcut);
    QMenu* addKindMenu(bool filter);
    // "撤销" and "重做", below every list's own entries.
    void addHistoryEntries();

    Handlers m_handlers;
    std::vector<QAction*> m_rowEntries;
    QMenu* m_showOnlyKinds = nullptr;
    QMenu* m_filterKinds = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
};

} // namespace vorlen
