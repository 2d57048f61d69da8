#include "FakeInputInjector.h"

#include <algorithm>

namespace vorlen {

std::string describe(const InjectedAction& action)
{
    switch (action.kind) {
    case InjectedAction::Kind::Move:
        return "move " + std::to_string(action.x) + "," + std::to_string(action.y);
    case InjectedAction::Kind::Button: {
        static const char* names[] = {"left", "right", "middle", "other"};
        return std::string(names[static_cast<int>(action.button)]) +
               (action.down ? " down" : " up");
    }
    case InjectedAction::Kind::Key:
        return "key " + std::to_string(action.vk) + (action.down ? " down" : " up");
    }
    return {};
}

void FakeInputInjector::moveCursor(int x, int y)
{
    std::lock_guard lock(m_mutex);
    m_cursor = {x, y};
    m_actions.push_back({InjectedAction::Kind::Move, x, y, MouseButton::Left, 0, false});
}

CursorPos FakeInputInjector::cursorPos()
{
    std::lock_guard lock(m_mutex);
    return m_cursor;
}

void FakeInputInjector::mouseButton(MouseButton button, bool down)
{
    std::lock_guard lock(m_mutex);
    m_actions.push_back({InjectedAction::Kind::Button, 0, 0, button, 0, down});
}

bool FakeInputInjector::key(int vk, bool down)
{
    std::lock_guard lock(m_mutex);
    if (std::find(m_unmapped.begin(), m_unmapped.end(), vk) != m_unmapped.end())
        return false;
    m_actions.push_back({InjectedAction::Kind::Key, 0, 0, MouseButton::Left, vk, down});
    return true;
}

std::vector<InjectedAction> FakeInputInjector::actions() const
{
    std::lock_guard lock(m_mutex);
    return m_actions;
}

void FakeInputInjector::clear()
{
    std::lock_guard lock(m_mutex);
    m_actions.clear();
}

void FakeInputInjector::setUnmappedKeys(std::vector<int> vks)
{
    std::lock_guard lock(m_mutex);
    m_unmapped = std::move(vks);
}

} // namespace vorlen
