#include "EditorCommands.h"

#include <Qt>

namespace vorlen {

namespace {

using C = EditorCommand;
using M = KeyModifiers;

constexpr unsigned kAllLists = InMouseList | InKeyboardList | InSubList;

constexpr EditorCommandSpec kCommands[] = {
    {C::ClearMouseList, "clearMouseList", QT_TRANSLATE_NOOP("EditorCommand", "清空"), Qt::Key_Q,
     M::CtrlAlone, "Ctrl+Q", false, InMouseList | InSubList | InLogBox},
    {C::ClearKeyboardList, "clearKeyboardList", QT_TRANSLATE_NOOP("EditorCommand", "清空"),
     Qt::Key_Q, M::CtrlAlone, "Ctrl+Q", false, InKeyboardList},
    {C::Save, "save", QT_TRANSLATE_NOOP("EditorCommand", "保存"), Qt::Key_S, M::CtrlAlone, "Ctrl+S",
     false, kAllLists | InLogBox},
    {C::Open, "open", QT_TRANSLATE_NOOP("EditorCommand", "打开"), Qt::Key_O, M::CtrlAlone, "Ctrl+O",
     false, kAllLists | InLogBox},
    {C::DeleteRow, "deleteRow", QT_TRANSLATE_NOOP("EditorCommand", "删除"), Qt::Key_Delete, M::Any,
     "Del", true, InMouseList | InKeyboardList},
    {C::MarkRow, "markRow", QT_TRANSLATE_NOOP("EditorCommand", "标记该项"), Qt::Key_F7, M::Any,
     "F7", true, kAllLists},
    {C::UnmarkRow, "unmarkRow", QT_TRANSLATE_NOOP("EditorCommand", "取消标记"), Qt::Key_F8, M::Any,
     "F8", true, kAllLists},
    {C::DemoThisItem, "demoThisItem", QT_TRANSLATE_NOOP("EditorCommand", "演示该项"), Qt::Key_X,
     M::CtrlAlone, "Ctrl+X", true, InMouseList},
    {C::PutPolicyIntoRow,
     "putPolicyIntoRow",
     QT_TRANSLATE_NOOP("EditorCommand", "置入策略"),
     0,
     M::None,
     {},
     true,
     0},
    {C::Undo, "undo", QT_TRANSLATE_NOOP("EditorCommand", "撤销"), Qt::Key_Z, M::CtrlAlone, "Ctrl+Z",
     false, kAllLists | InLogBox},
    {C::Redo, "redo", QT_TRANSLATE_NOOP("EditorCommand", "重做"), Qt::Key_Z, M::CtrlShift,
     "Ctrl+Shift+Z", false, kAllLists | InLogBox},
    // A second key of the same command: the menus show the first entry of a command.
    {C::Redo, "redoByY", QT_TRANSLATE_NOOP("EditorCommand", "重做"), Qt::Key_Y, M::CtrlAlone,
     "Ctrl+Y", false, kAllLists | InLogBox},
    {C::RemovePolicy,
     "removePolicy",
     QT_TRANSLATE_NOOP("EditorCommand", "移除策略"),
     0,
     M::None,
     {},
     true,
     0},
    {C::LeaveSubList,
     "leaveSubList",
     QT_TRANSLATE_NOOP("EditorCommand", "返回"),
     0,
     M::None,
     {},
     false,
     0},
};

constexpr MenuItem kMouseMenu[] = {
    {MenuSlot::Command, C::DemoThisItem},
    {MenuSlot::Command, C::PutPolicyIntoRow},
    {MenuSlot::Command, C::RemovePolicy},
    {MenuSlot::Command, C::DeleteRow},
    {MenuSlot::ShowOnlyKinds},
    {MenuSlot::Command, C::MarkRow},
    {MenuSlot::Command, C::UnmarkRow},
    {MenuSlot::FilterKinds},
    {MenuSlot::Command, C::ClearMouseList},
};

constexpr MenuItem kKeyboardMenu[] = {
    {MenuSlot::Command, C::PutPolicyIntoRow}, {MenuSlot::Command, C::RemovePolicy},
    {MenuSlot::Command, C::MarkRow},          {MenuSlot::Command, C::UnmarkRow},
    {MenuSlot::Command, C::DeleteRow},        {MenuSlot::Command, C::ClearKeyboardList},
};

constexpr MenuItem kSubMenu[] = {
    {MenuSlot::Command, C::DemoThisItem},
    {MenuSlot::Command, C::MarkRow},
    {MenuSlot::Command, C::UnmarkRow},
    {MenuSlot::Command, C::LeaveSubList},
};

} // namespace

std::span<const EditorCommandSpec> editorCommands()
{
    return kCommands;
}

const EditorCommandSpec& editorCommand(EditorCommand command)
{
    for (const EditorCommandSpec& commandEntry : kCommands)
        if (commandEntry.command == command)
            return commandEntry;
    static constexpr EditorCommandSpec kNone{C::None, "none", "", 0, M::None, {}, false, 0};
    return kNone;
}

std::span<const MenuItem> contextMenuLayout(ListKind list)
{
    switch (list) {
    case ListKind::Mouse:
        return kMouseMenu;
    case ListKind::Keyboard:
        return kKeyboardMenu;
    case ListKind::Sub:
        return kSubMenu;
    default:
        return {};
    }
}

unsigned placeOf(ListKind list)
{
    switch (list) {
    case ListKind::Mouse:
        return InMouseList;
    case ListKind::Keyboard:
        return InKeyboardList;
    case ListKind::Sub:
        return InSubList;
    default:
        return 0;
    }
}

} // namespace vorlen
