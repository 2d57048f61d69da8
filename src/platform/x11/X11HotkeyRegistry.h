#pragma once
#include "KeycodeTable.h"
#include "platform/HotkeyRegistry.h"

#include <QPointer>
#include <QSocketNotifier>

#include <map>
#include <utility>
#include <vector>

using Display = struct _XDisplay;
union _XEvent;
using XEvent = _XEvent;

namespace vorlen {

// Hotkeys as passive key grabs on the root window, on a connection of its own watched by
// the event loop of the thread that registers them (the GUI thread). A hotkey fires when its
// own modifiers are down, whatever else is: the stop keys must work while a script holds
// Shift or Ctrl, and with any lock key on. A key press no grab of ours gets (another client
// holds the keyboard, as an open menu does, or the server took Ctrl+Alt+F1 as its console
// switch) still fires a hotkey without modifiers, seen as a raw XInput 2 event.
class X11HotkeyRegistry final : public HotkeyRegistry {
public:
    X11HotkeyRegistry();
    ~X11HotkeyRegistry() override;
    X11HotkeyRegistry(const X11HotkeyRegistry&) = delete;
    X11HotkeyRegistry& operator=(const X11HotkeyRegistry&) = delete;

    bool registerHotkey(int vk, unsigned modifiers, std::function<void()> action) override;
    void unregisterAll() override;

private:
    using Key = std::pair<int, unsigned>; // virtual-key code, script modifier bits
    struct Hotkey {
        int keycode = 0;
        unsigned required = 0;         // X modifier bits that must be down
        unsigned optional = 0;         // the other modifier bits the grabs cover
        bool combinationTaken = false; // another client holds some combination
        std::function<void()> action;
    };

    bool grab(Hotkey& hotkey);
    void ungrab(const Hotkey& hotkey);
    void regrabAll();
    const Hotkey* match(int keycode, unsigned state) const;
    const Hotkey* matchUngrabbed(int keycode) const;
    void watchConnection();
    void listenToRawPresses();
    void processEvents();
    void handleEvent(XEvent& event);
    void fireUngrabbedPresses();

    Display* m_display = nullptr;
    KeycodeTable m_keys;
    QPointer<QSocketNotifier> m_notifier;
    std::map<Key, Hotkey> m_hotkeys;
    int m_xiOpcode = -1;           // no XInput 2: no raw presses
    std::vector<int> m_unanswered; // keycodes of raw presses no core press followed yet
};

} // namespace vorlen
