#pragma once
#include "KeycodeTable.h"
#include "platform/HotkeyRegistry.h"

#include <QPointer>
#include <QSocketNotifier>

#include <map>
#include <utility>

using Display = struct _XDisplay;

namespace vorlen {

// Hotkeys as passive key grabs on the root window, on a connection of its own watched by
// the event loop of the thread that registers them (the GUI thread). Each key is grabbed
// also with CapsLock and NumLock added, so the hotkeys work whatever the lock keys show.
class X11HotkeyRegistry final : public HotkeyRegistry {
public:
    X11HotkeyRegistry();
    ~X11HotkeyRegistry() override;
    X11HotkeyRegistry(const X11HotkeyRegistry&) = delete;
    X11HotkeyRegistry& operator=(const X11HotkeyRegistry&) = delete;

    bool registerHotkey(int vk, unsigned modifiers, std::function<void()> action) override;
    void unregisterAll() override;

private:
    using Grab = std::pair<int, unsigned>; // keycode, X modifier mask

    void grabVariants(int keycode, unsigned mask);
    void ungrab(int keycode, unsigned mask);
    void watchConnection();
    void processEvents();
    unsigned lockMasks() const;

    Display* m_display = nullptr;
    KeycodeTable m_keys;
    QPointer<QSocketNotifier> m_notifier;
    std::map<Grab, std::function<void()>> m_actions;
};

} // namespace vorlen
