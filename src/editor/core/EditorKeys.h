#pragma once
#include "app/ListColumns.h"

#include <Qt>

namespace vorlen {

// What a key does in a list or in the log box. The lists act on themselves, except that
// "清空" of `subList` and of the log box clears `mouseList`.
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
    PutPolicyIntoRow, // menu entries only
    RemovePolicy,     // menu entries only
    LeaveSubList,
};

// The key tables of `mouseList`, `keyboardList` and `subList`: the first rule that matches acts.
// "Ctrl+" rules want Ctrl alone; F7, F8 and Delete take any modifiers. `selected` tells
// whether the list has a current row.
EditorCommand listKeyCommand(ListKind list, int key, Qt::KeyboardModifiers modifiers,
                             bool selected);

// Ctrl+Q, Ctrl+S and Ctrl+O of the log box.
EditorCommand logBoxKeyCommand(int key, Qt::KeyboardModifiers modifiers);

} // namespace vorlen
