#pragma once
#include <chrono>
#include <functional>
#include <thread>

namespace vorlen::test {

// Polls until `done` holds, for a thread that has no event loop to run; false after the
// timeout (generous: the machine is shared).
inline bool eventually(const std::function<bool()>& done,
                       std::chrono::milliseconds timeout = std::chrono::seconds(20))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace vorlen::test
