#pragma once
#include "HeldInputGuard.h"
#include "InputInjector.h"

#include <memory>
#include <mutex>

namespace vorlen {

// Injects through another injector and tells a guard every press and release that reached
// the desktop, so the guard can lift what is still down if this process dies. A change is
// reported after it was injected: a press that never happened is never released by the
// guard (it could be the user's own key).
class GuardedInputInjector final : public InputInjector {
public:
    GuardedInputInjector(std::unique_ptr<InputInjector> inner,
                         std::unique_ptr<HeldInputGuard> guard);

    void moveCursor(int x, int y) override;
    CursorPos cursorPos() override;
    void mouseButton(MouseButton button, bool down) override;
    bool key(int vk, bool down) override;
    std::string failure() const override { return m_inner->failure(); }

    InputInjector& inner() { return *m_inner; }

private:
    // Held across the injection and its report, so two threads' press and release of one key
    // reach the guard in the order they reached the desktop.
    std::mutex m_mutex;
    std::unique_ptr<InputInjector> m_inner;
    std::unique_ptr<HeldInputGuard> m_guard;
};

} // namespace vorlen
