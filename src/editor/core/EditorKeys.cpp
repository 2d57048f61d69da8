#include "EditorKeys.h"

namespace vorlen {

namespace {

bool modifiersMatch(KeyModifiers wanted, Qt::KeyboardModifiers modifiers)
{
    // The keypad flag says where a key sits, not what is held.
    const auto held = modifiers & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
    switch (wanted) {
    case KeyModifiers::CtrlAlone:
        return held == Qt::ControlModifier;
    case KeyModifiers::CtrlShift:
        return held == (Qt::ControlModifier | Qt::ShiftModifier);
    case KeyModifiers::None:
        return held == Qt::NoModifier;
    case KeyModifiers::Any:
        return true;
    }
    return false;
}

EditorCommand keyCommand(unsigned place, int key, Qt::KeyboardModifiers modifiers, bool selected)
{
    for (const EditorCommandSpec& commandEntry : editorCommands()) {
        if (commandEntry.key == 0 || commandEntry.key != key || !(commandEntry.keyPlaces & place))
            continue;
        if (!modifiersMatch(commandEntry.modifiers, modifiers) ||
            (commandEntry.needsRow && !selected))
            continue;
        return commandEntry.command;
    }
    return EditorCommand::None;
}

} // namespace

EditorCommand listKeyCommand(ListKind list, int key, Qt::KeyboardModifiers modifiers, bool selected)
{
    return keyCommand(placeOf(list), key, modifiers, selected);
}

EditorCommand logBoxKeyCommand(int key, Qt::KeyboardModifiers modifiers)
{
    return keyCommand(InLogBox, key, modifiers, false);
}

} // namespace vorlen
