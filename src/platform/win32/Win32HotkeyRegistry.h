#pragma once
#include "MessageWindow.h"
#include "platform/HotkeyRegistry.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace vorlen {

// Hotkeys through RegisterHotKey on a message-only window of the thread that makes the registry
// (the GUI thread, where the loader runs), whose message loop runs the actions. The system matches
// a hotkey's modifiers exactly, while ours fire whatever other modifiers are down (the stop keys
// must work while a script holds Shift or Ctrl), so each hotkey is registered once for every
// combination of the modifiers it does not name.
class Win32HotkeyRegistry final : public HotkeyRegistry {
public:
    Win32HotkeyRegistry();
    ~Win32HotkeyRegistry() override;
    Win32HotkeyRegistry(const Win32HotkeyRegistry&) = delete;
    Win32HotkeyRegistry& operator=(const Win32HotkeyRegistry&) = delete;

    bool registerHotkey(int vk, unsigned modifiers, std::function<void()> action) override;
    void unregisterAll() override;

private:
    using Key = std::pair<int, unsigned>; // virtual-key code, script modifier bits
    struct Hotkey {
        std::vector<int> ids; // one per registered combination
        std::function<void()> action;
    };

    void unregister(const Hotkey& hotkey);
    void fire(int id);

    std::unique_ptr<MessageWindow> m_window;
    std::map<Key, Hotkey> m_hotkeys;
    int m_nextId = 1;
};

// The system's modifier bits (MOD_ALT, MOD_CONTROL, MOD_SHIFT) for the script's.
UINT systemHotkeyModifiers(unsigned modifiers);

} // namespace vorlen
