#pragma once
#include <windows.h>

#include <chrono>
#include <functional>

namespace vorlen::test {

// Runs this thread's messages (as the GUI thread's event loop would) until `done` holds or
// the timeout passes; returns whether `done` held. Timeouts are generous: the machine that
// runs these tests may be loaded, and a pass returns as soon as the condition holds.
inline bool pumpUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(30))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

} // namespace vorlen::test
