#pragma once
#include "platform/HotkeyRegistry.h"

#include <map>
#include <utility>
#include <vector>

namespace vorlen {

// Hotkeys that fire when the test presses them; keys listed as taken refuse registration.
class FakeHotkeyRegistry final : public HotkeyRegistry {
public:
    bool registerHotkey(int vk, unsigned modifiers, std::function<void()> action) override
    {
        for (const auto& taken : m_taken)
            if (taken == std::make_pair(vk, modifiers))
                return false;
        m_keys[{vk, modifiers}] = std::move(action);
        m_order.emplace_back(vk, modifiers);
        return true;
    }
    void unregisterAll() override { m_keys.clear(); }
    // Returns false when no action is registered for the key.
    bool press(int vk, unsigned modifiers = 0)
    {
        auto it = m_keys.find({vk, modifiers});
        if (it == m_keys.end())
            return false;
        // The action may unregister every hotkey, this one included.
        const std::function<void()> action = it->second;
        action();
        return true;
    }
    bool isRegistered(int vk, unsigned modifiers = 0) const
    {
        return m_keys.count({vk, modifiers}) > 0;
    }
    const std::vector<std::pair<int, unsigned>>& registrationOrder() const { return m_order; }
    void markTaken(int vk, unsigned modifiers = 0) { m_taken.emplace_back(vk, modifiers); }
    // The other program let go of the key.
    void markFree(int vk, unsigned modifiers = 0)
    {
        std::erase(m_taken, std::make_pair(vk, modifiers));
    }

private:
    std::map<std::pair<int, unsigned>, std::function<void()>> m_keys;
    std::vector<std::pair<int, unsigned>> m_order;
    std::vector<std::pair<int, unsigned>> m_taken;
};

} // namespace vorlen
