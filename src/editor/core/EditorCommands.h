#pragma once
#include "app/ListColumns.h"

#include <QtGlobal>

#include <span>
#include <string_view>

namespace vorlen {

// What a menu entry or key of a list or of the log box does. The lists act on themselves,
// except that "清空" of `subList` and of the log box clears `mouseList`.
enum class EditorCommand {
    None,
    ClearMouseList,
    ClearKeyboardList,
    Save,
    Open,
    DeleteRow,
    MarkRow,
    UnmarkRow,
    DemoThisItem,
    PutPolicyIntoRow,
    RemovePolicy,
    LeaveSubList,
    Undo,
    Redo,
};

// Where a command's key acts, as bits.
enum EditorPlace : unsigned {
    InMouseList = 1u << 0,
    InKeyboardList = 1u << 1,
    InSubList = 1u << 2,
    InLogBox = 1u << 3,
};

// "Ctrl+" keys want Ctrl alone, "Ctrl+Shift+" both; F7, F8 and Delete take any modifiers.
enum class KeyModifiers { None, CtrlAlone, CtrlShift, Any };

// One editor command: `id` is the ASCII object name of its menu entries, `caption` the
// source text of the entry (translated in the "EditorCommand" context), `key` its Qt key
// (0: none) and `keyPlaces` where that key acts. A command that needs a row is hidden from
// the menus, and its key ignored, while the list has no current row.
struct EditorCommandSpec {
    EditorCommand command;
    std::string_view id;
    const char* caption;
    int key;
    KeyModifiers modifiers;
    std::string_view shortcutText;
    bool needsRow;
    unsigned keyPlaces;
};

inline constexpr const char* kEditorCommandContext = "EditorCommand";

std::span<const EditorCommandSpec> editorCommands();
// The entry of `command`; every command but None has one.
const EditorCommandSpec& editorCommand(EditorCommand command);

// The context menu of one list, top to bottom: commands and the two kind submenus.
enum class MenuSlot { Command, ShowOnlyKinds, FilterKinds };
struct MenuItem {
    MenuSlot slot;
    EditorCommand command = EditorCommand::None;
};
std::span<const MenuItem> contextMenuLayout(ListKind list);

unsigned placeOf(ListKind list);

} // namespace vorlen
