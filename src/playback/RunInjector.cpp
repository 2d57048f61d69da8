/*
 * Passes a run's input on to the injector and records which keys and buttons are down, so that
 * releaseAll can let them go. One mutex covers both the record and the injection; cursor moves
 * hold nothing down and go through without it.
 */
#include "RunInjector.h"

namespace vorlen {

void RunInjector::moveCursor(int x, int y)
{
    m_injector.moveCursor(x, y);
}

void RunInjector::mouseButton(MouseButton button, bool down)
{
    // The record changes under the same lock as the injection, so releaseAll never misses a
    // press that is under way on another thread.
    std::lock_guard lock(m_mutex);
    m_injector.mouseButton(button, down);
    if (down)
        m_buttons.insert(button);
    else
        m_buttons.erase(button);
}

bool RunInjector::key(int vk, bool down)
{
    std::lock_guard lock(m_mutex);
    // A press the injector refuses leaves no record, so releaseAll sends no release for it.
    if (!m_injector.key(vk, down))
        return false;
    if (down)
        m_keys.insert(vk);
    else
        m_keys.erase(vk);
    return true;
}

bool RunInjector::withholds(int vk, bool down, const OwnHotkeys& hotkeys)
{
    std::lock_guard lock(m_mutex);
    // A release is withheld only if its press was, even when the modifiers have changed in
    // between.
    if (!down)
        return m_withheld.erase(vk) > 0;
    // Combines the modifiers among the keys this run itself holds into one bit mask.
    unsigned held = 0;
    for (int key : m_keys)
        held |= modifierOfKey(key);
    if (!hotkeys.firing(vk, held))
        return false;
    m_withheld.insert(vk);
    return true;
}

void RunInjector::releaseAll()
{
    std::lock_guard lock(m_mutex);
    // Withheld presses are kept apart from the held keys and are simply forgotten, without a
    // release.
    m_withheld.clear();
    for (int vk : m_keys)
        m_injector.key(vk, false);
    for (MouseButton button : m_buttons)
        m_injector.mouseButton(button, false);
    m_keys.clear();
    m_buttons.clear();
}

bool RunInjector::holdsAnything() const
{
    std::lock_guard lock(m_mutex);
    return !m_keys.empty() || !m_buttons.empty();
}

} // namespace vorlen
