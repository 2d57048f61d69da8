#pragma once
#include "EditorCommands.h"

#include <Qt>

namespace vorlen {

// The command a key starts in `list`, read from the command table. `selected` tells whether
// the list has a current row.
EditorCommand listKeyCommand(ListKind list, int key, Qt::KeyboardModifiers modifiers,
                             bool selected);

// Ctrl+Q, Ctrl+S, Ctrl+O and undo/redo of the log box.
EditorCommand logBoxKeyCommand(int key, Qt::KeyboardModifiers modifiers);

} // namespace vorlen
