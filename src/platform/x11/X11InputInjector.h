#pragma once
#include "KeycodeTable.h"
#include "platform/InputInjector.h"

#include <mutex>
#include <string>

using Display = struct _XDisplay;

namespace vorlen {

// Synthetic input through the XTEST extension on a connection of its own. When the call
// returns, a key or button event has been carried out by the server, a move has left the
// process (see finishEvent).
class X11InputInjector final : public InputInjector {
public:
    X11InputInjector();
    ~X11InputInjector() override;
    X11InputInjector(const X11InputInjector&) = delete;
    X11InputInjector& operator=(const X11InputInjector&) = delete;

    // False when the display or its XTEST extension is missing; every call is then a no-op.
    bool isAvailable() const { return m_display != nullptr; }
    // False only when no X display could be opened at all.
    bool reachedDisplay() const { return m_reachedDisplay; }
    std::string failure() const override { return m_failure; }

    void moveCursor(int x, int y) override;
    CursorPos cursorPos() override;
    void mouseButton(MouseButton button, bool down) override;
    bool key(int vk, bool down) override;

private:
    void finishEvent(bool waitForServer);
    void takeEvents(int mode);

    std::mutex m_mutex;
    Display* m_display = nullptr;
    KeycodeTable m_keys;
    std::string m_failure;
    bool m_reachedDisplay = false;
};

} // namespace vorlen
