#include "Win32HotkeyRegistry.h"

namespace vorlen {

namespace {

// The modifiers a hotkey may have down beyond its own, the Windows key among them.
constexpr UINT kAllModifiers = MOD_ALT | MOD_CONTROL | MOD_SHIFT | MOD_WIN;

// Ids of application hotkeys must stay below this.
constexpr int kLastHotkeyId = 0xBFFF;

} // namespace

UINT systemHotkeyModifiers(unsigned modifiers)
{
    UINT system = 0;
    if (modifiers & kModAlt)
        system |= MOD_ALT;
    if (modifiers & kModControl)
        system |= MOD_CONTROL;
    if (modifiers & kModShift)
        system |= MOD_SHIFT;
    return system;
}

Win32HotkeyRegistry::Win32HotkeyRegistry()
    : m_window(std::make_unique<MessageWindow>(
          [this](UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
              if (message != WM_HOTKEY)
                  return false;
              fire(static_cast<int>(wParam));
              result = 0;
              return true;
          }))
{
}

Win32HotkeyRegistry::~Win32HotkeyRegistry()
{
    unregisterAll();
}

bool Win32HotkeyRegistry::registerHotkey(int vk, unsigned modifiers, std::function<void()> action)
{
    const Key key{vk, modifiers};
    if (auto old = m_hotkeys.find(key); old != m_hotkeys.end()) {
        unregister(old->second);
        m_hotkeys.erase(old);
    }
    const UINT required = systemHotkeyModifiers(modifiers);
    const UINT optional = kAllModifiers & ~required;
    Hotkey hotkey{{}, std::move(action)};
    // Every subset of the optional bits, the empty one first: when another program holds
    // the plain combination the hotkey counts as taken; others it holds are just skipped.
    UINT extra = 0;
    do {
        const int id = m_nextId <= kLastHotkeyId ? m_nextId++ : 0;
        const bool registered =
            id != 0 && m_window->handle() &&
            RegisterHotKey(m_window->handle(), id, required | extra | MOD_NOREPEAT,
                           static_cast<UINT>(vk));
        if (registered)
            hotkey.ids.push_back(id);
        else if (extra == 0)
            return false;
        extra = (extra - optional) & optional; // the next subset of `optional`
    } while (extra != 0);
    m_hotkeys.emplace(key, std::move(hotkey));
    return true;
}

void Win32HotkeyRegistry::unregisterAll()
{
    for (const auto& [key, hotkey] : m_hotkeys)
        unregister(hotkey);
    m_hotkeys.clear();
}

void Win32HotkeyRegistry::unregister(const Hotkey& hotkey)
{
    for (int id : hotkey.ids)
        UnregisterHotKey(m_window->handle(), id);
}

void Win32HotkeyRegistry::fire(int id)
{
    for (const auto& [key, hotkey] : m_hotkeys) {
        for (int registered : hotkey.ids) {
            if (registered != id)
                continue;
            // The action may unregister every hotkey, this one too.
            const std::function<void()> action = hotkey.action;
            if (action)
                action();
            return;
        }
    }
}

} // namespace vorlen
