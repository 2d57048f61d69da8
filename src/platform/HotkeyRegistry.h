#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlen {

// Modifier bits as the script world knows them.
inline constexpr unsigned kModAlt = 1;
inline constexpr unsigned kModControl = 2;
inline constexpr unsigned kModShift = 4;

// System-wide hotkeys; actions run on the Qt event-loop thread. A hotkey fires when its key
// is pressed with its modifiers down, whatever other modifiers or lock keys are down too.
class HotkeyRegistry {
public:
    virtual ~HotkeyRegistry() = default;
    // Registering a key again replaces the earlier registration of the same key and
    // modifiers. Returns false when the key is taken by another client.
    virtual bool registerHotkey(int vk, unsigned modifiers, std::function<void()> action) = 0;
    virtual void unregisterAll() = 0;
};

struct HotkeyBinding {
    int vk = 0;
    unsigned modifiers = 0;
    std::function<void()> action;
};

// The key as users name it: "F2", "Ctrl+T".
std::string hotkeyText(int vk, unsigned modifiers);

struct HotkeyKey {
    int vk = 0;
    unsigned modifiers = 0;
    bool operator==(const HotkeyKey&) const = default;
};
// The key a hotkeyText names; none for any other text. Only the keys a hotkey can be (F1 to
// F24, letters, digits, with Ctrl, Alt and Shift) have a name.
std::optional<HotkeyKey> parseHotkeyText(std::string_view text);

// Registers the bindings in order; returns the names of those another client holds, joined
// by blanks (empty when every one was registered).
std::string registerHotkeyBindings(HotkeyRegistry& registry, std::vector<HotkeyBinding> bindings);

} // namespace vorlen
