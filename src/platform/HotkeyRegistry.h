#pragma once
#include <functional>

namespace vorlen {

// Modifier bits as the script world knows them.
inline constexpr unsigned kModAlt = 1;
inline constexpr unsigned kModControl = 2;
inline constexpr unsigned kModShift = 4;

// System-wide hotkeys; actions run on the Qt event-loop thread.
class HotkeyRegistry {
public:
    virtual ~HotkeyRegistry() = default;
    // Registering a key again replaces the earlier registration of the same key and
    // modifiers. Returns false when the key is taken by another client.
    virtual bool registerHotkey(int vk, unsigned modifiers, std::function<void()> action) = 0;
    virtual void unregisterAll() = 0;
};

} // namespace vorlen
