/*
 * Forwards input to the wrapped injector and, for buttons and keys, reports the change to the
 * guard under the same lock.
 */
#include "GuardedInputInjector.h"

namespace vorlen {

GuardedInputInjector::GuardedInputInjector(std::unique_ptr<InputInjector> inner,
                                           std::unique_ptr<HeldInputGuard> guard)
    : m_inner(std::move(inner)), m_guard(std::move(guard))
{
}

void GuardedInputInjector::moveCursor(int x, int y)
{
    // A move leaves nothing held down, so it needs neither the lock nor a report.
    m_inner->moveCursor(x, y);
}

CursorPos GuardedInputInjector::cursorPos()
{
    return m_inner->cursorPos();
}

void GuardedInputInjector::mouseButton(MouseButton button, bool down)
{
    std::lock_guard lock(m_mutex);
    m_inner->mouseButton(button, down);
    m_guard->report(HeldInputChange::button(button, down));
}

bool GuardedInputInjector::key(int vk, bool down)
{
    std::lock_guard lock(m_mutex);
    // A refused release goes unreported too, so the guard goes on counting that key as held.
    if (!m_inner->key(vk, down))
        return false;
    m_guard->report(HeldInputChange::key(vk, down));
    return true;
}

} // namespace vorlen
