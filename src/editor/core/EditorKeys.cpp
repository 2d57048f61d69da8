#include "EditorKeys.h"

#include <span>

namespace vorlen {

namespace {

enum class Mods { CtrlAlone, CtrlShift, Any };

struct KeyRule {
    int key;
    Mods mods;
    bool needsSelection;
    EditorCommand command;
};

using C = EditorCommand;

constexpr KeyRule kMouseKeys[] = {
    {Qt::Key_Q, Mods::CtrlAlone, false, C::ClearMouseList},
    {Qt::Key_S, Mods::CtrlAlone, false, C::Save},
    {Qt::Key_O, Mods::CtrlAlone, false, C::Open},
    {Qt::Key_Delete, Mods::Any, true, C::DeleteRow},
    {Qt::Key_F7, Mods::Any, true, C::MarkRow},
    {Qt::Key_F8, Mods::Any, true, C::UnmarkRow},
    {Qt::Key_X, Mods::CtrlAlone, true, C::DemoThisItem},
    {Qt::Key_Z, Mods::CtrlAlone, false, C::Undo},
    {Qt::Key_Z, Mods::CtrlShift, false, C::Redo},
    {Qt::Key_Y, Mods::CtrlAlone, false, C::Redo},
};

constexpr KeyRule kKeyboardKeys[] = {
    {Qt::Key_Q, Mods::CtrlAlone, false, C::ClearKeyboardList},
    {Qt::Key_Delete, Mods::Any, true, C::DeleteRow},
    {Qt::Key_S, Mods::CtrlAlone, false, C::Save},
    {Qt::Key_O, Mods::CtrlAlone, false, C::Open},
    {Qt::Key_F7, Mods::Any, true, C::MarkRow},
    {Qt::Key_F8, Mods::Any, true, C::UnmarkRow},
    {Qt::Key_Z, Mods::CtrlAlone, false, C::Undo},
    {Qt::Key_Z, Mods::CtrlShift, false, C::Redo},
    {Qt::Key_Y, Mods::CtrlAlone, false, C::Redo},
};

constexpr KeyRule kSubKeys[] = {
    {Qt::Key_Q, Mods::CtrlAlone, false, C::ClearMouseList},
    {Qt::Key_S, Mods::CtrlAlone, false, C::Save},
    {Qt::Key_O, Mods::CtrlAlone, false, C::Open},
    {Qt::Key_F7, Mods::Any, true, C::MarkRow},
    {Qt::Key_F8, Mods::Any, true, C::UnmarkRow},
    {Qt::Key_Z, Mods::CtrlAlone, false, C::Undo},
    {Qt::Key_Z, Mods::CtrlShift, false, C::Redo},
    {Qt::Key_Y, Mods::CtrlAlone, false, C::Redo},
};

constexpr KeyRule kLogBoxKeys[] = {
    {Qt::Key_Q, Mods::CtrlAlone, false, C::ClearMouseList},
    {Qt::Key_S, Mods::CtrlAlone, false, C::Save},
    {Qt::Key_O, Mods::CtrlAlone, false, C::Open},
    {Qt::Key_Z, Mods::CtrlAlone, false, C::Undo},
    {Qt::Key_Z, Mods::CtrlShift, false, C::Redo},
    {Qt::Key_Y, Mods::CtrlAlone, false, C::Redo},
};

bool held(Qt::KeyboardModifiers modifiers, Qt::KeyboardModifiers wanted)
{
    // The keypad flag says where a key sits, not what is held.
    return (modifiers & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) == wanted;
}

EditorCommand firstMatch(std::span<const KeyRule> rules, int key, Qt::KeyboardModifiers modifiers,
                         bool selected)
{
    for (const KeyRule& rule : rules) {
        if (rule.key != key)
            continue;
        if (rule.mods == Mods::CtrlAlone && !held(modifiers, Qt::ControlModifier))
            continue;
        if (rule.mods == Mods::CtrlShift &&
            !held(modifiers, Qt::ControlModifier | Qt::ShiftModifier))
            continue;
        if (rule.needsSelection && !selected)
            continue;
        return rule.command;
    }
    return C::None;
}

} // namespace

EditorCommand listKeyCommand(ListKind list, int key, Qt::KeyboardModifiers modifiers, bool selected)
{
    switch (list) {
    case ListKind::Mouse:
        return firstMatch(kMouseKeys, key, modifiers, selected);
    case ListKind::Keyboard:
        return firstMatch(kKeyboardKeys, key, modifiers, selected);
    case ListKind::Sub:
        return firstMatch(kSubKeys, key, modifiers, selected);
    default:
        return C::None;
    }
}

EditorCommand logBoxKeyCommand(int key, Qt::KeyboardModifiers modifiers)
{
    return firstMatch(kLogBoxKeys, key, modifiers, false);
}

} // namespace vorlen
