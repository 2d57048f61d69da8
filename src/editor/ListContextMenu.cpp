/*
 * Builds the context menu of one list by walking its layout table, with an action for each command
 * and a submenu for each group of operation kinds. A chosen action calls back through the
 * handlers, so the menu itself changes no list. Object names carry the ASCII ids, which lets
 * `entry` find an action whatever language its caption is in. Before the menu pops up, its owner
 * sets which entries are visible and enabled.
 */
#include "ListContextMenu.h"
#include "core/OperationKinds.h"

#include <QCoreApplication>

namespace vorlen {

namespace {

QString latin1(std::string_view text)
{
    // The length is passed because a string_view need not end in a null character.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString objectNameOf(ListKind list)
{
    switch (list) {
    case ListKind::Mouse:
        return QStringLiteral("menu");
    case ListKind::Keyboard:
        return QStringLiteral("menu4");
    case ListKind::Sub:
        return QStringLiteral("menu3");
    default:
        return {};
    }
}

} // namespace

ListContextMenu::ListContextMenu(ListKind list, Handlers handlers, QWidget* parent)
    : QMenu(parent), m_handlers(std::move(handlers))
{
    setObjectName(objectNameOf(list));
    for (const MenuItem& item : contextMenuLayout(list)) {
        switch (item.slot) {
        case MenuSlot::Command: {
            const EditorCommandSpec& commandEntry = editorCommand(item.command);
            // `keyPlaces` is a set of bits, one place per list. A command whose key does not work
            // in this list still gets its entry, but without the shortcut text.
            addCommand(commandEntry, (commandEntry.keyPlaces & placeOf(list)) != 0);
            break;
        }
        case MenuSlot::ShowOnlyKinds:
            m_showOnlyKinds = addKindMenu(false);
            break;
        case MenuSlot::FilterKinds:
            m_filterKinds = addKindMenu(true);
            break;
        }
    }
    addHistoryEntries();
}

void ListContextMenu::addHistoryEntries()
{
    addSeparator();
    m_undo = addCommand(editorCommand(EditorCommand::Undo), true);
    m_redo = addCommand(editorCommand(EditorCommand::Redo), true);
}

void ListContextMenu::showHistory(bool canUndo, bool canRedo)
{
    if (m_undo)
        m_undo->setEnabled(canUndo);
    if (m_redo)
        m_redo->setEnabled(canRedo);
}

QAction* ListContextMenu::addCommand(const EditorCommandSpec& commandEntry, bool showShortcut)
{
    QString text = QCoreApplication::translate(kEditorCommandContext, commandEntry.caption);
    // Qt draws the text after a tab in the shortcut column. The action gets no real shortcut, so
    // the key is not also handled by the menu.
    if (showShortcut && !commandEntry.shortcutText.empty())
        text += QLatin1Char('\t') + latin1(commandEntry.shortcutText);
    // The command is copied into the lambda, and the handler is tested only when the entry is
    // chosen, so an empty one makes the entry do nothing.
    QAction* action = addAction(text, this, [this, command = commandEntry.command] {
        if (m_handlers.run)
            m_handlers.run(command);
    });
    action->setObjectName(latin1(commandEntry.id));
    // Remembered for `showRowEntries`, which hides these entries when no row is selected.
    if (commandEntry.needsRow)
        m_rowEntries.push_back(action);
    return action;
}

QMenu* ListContextMenu::addKindMenu(bool filter)
{
    QMenu* top = addMenu(filter ? tr("过滤") : tr("只看"));
    // The id goes on the submenu's action, not on the submenu, because `entry` compares the names
    // of actions.
    top->menuAction()->setObjectName(latin1(filter ? kFilterId : kShowOnlyId));
    QMenu* mouse = top->addMenu(tr("鼠标"));
    mouse->setObjectName(QStringLiteral("mouseKinds"));
    for (const OperationKind& kind : operationKinds()) {
        QAction* action =
            mouse->addAction(QCoreApplication::translate(kOperationKindContext, kind.caption), this,
                             [this, filter, key = kind.key] {
                                 if (m_handlers.kind)
                                     m_handlers.kind(filter, key);
                             });
        // Both kind submenus use the same ids, so a kind is found with `entry` only by passing the
        // submenu from `kindMenu`.
        action->setObjectName(latin1(kind.id));
    }
    // The inner menu is returned, not `top`, since the kinds are its actions.
    return mouse;
}

void ListContextMenu::showRowEntries(bool selected)
{
    for (QAction* action : m_rowEntries)
        action->setVisible(selected);
}

QAction* ListContextMenu::entry(std::string_view id, const QMenu* menu) const
{
    const QString name = latin1(id);
    // Looks at the menu's own actions and does not go down into submenus.
    for (QAction* action : (menu ? menu : this)->actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

} // namespace vorlen
