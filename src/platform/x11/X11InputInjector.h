#pragma once
#include "KeycodeTable.h"
#include "platform/InputInjector.h"

#include <mutex>
#include <string>

using Display = struct _XDisplay;

namespace vorlen {

// Synthetic input through the XTEST extension on a connection of its own. Every injected
// event ends with a round trip, so it has reached the server (and any recording client gets
// it at once) when the call returns.
class X11InputInjector final : public InputInjector {
public:
    X11InputInjector();
    ~X11InputInjector() override;
    X11InputInjector(const X11InputInjector&) = delete;
    X11InputInjector& operator=(const X11InputInjector&) = delete;

    // False when the display or its XTEST extension is missing; every call is then a no-op.
    bool isAvailable() const { return m_display != nullptr; }
    std::string failure() const override { return m_failure; }

    void moveCursor(int x, int y) override;
    CursorPos cursorPos() override;
    void mouseButton(MouseButton button, bool down) override;
    bool key(int vk, bool down) override;

private:
    void finishEvent();
    void takeEvents(int mode);

    std::mutex m_mutex;
    Display* m_display = nullptr;
    KeycodeTable m_keys;
    std::string m_failure;
};

} // namespace vorlen
