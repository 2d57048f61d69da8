#pragma once
#include "app/StopToken.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace vorlen {

// Wakes the waits of one run when a flag or a play position they watch changes, or when the
// run is stopped. The behaviour polls these every millisecond; waking at the change keeps that
// as an upper bound on reaction time without burning CPU.
class RunSignal {
public:
    static constexpr std::chrono::milliseconds kRecheck{1};

    // Call after every change a waiter may watch, and after a stop request.
    void notify();

    // Waits until pred() holds or `stop` is requested; pred is evaluated under the signal's
    // lock, so a notify() after a change is never lost. Returns true when pred() held.
    template <typename Pred> bool waitUntil(Pred pred, const StopToken& stop)
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (stop.stopRequested())
                return false;
            if (pred())
                return true;
            const unsigned generation = m_generation;
            m_wake.wait_for(lock, kRecheck,
                            [&] { return m_generation != generation || stop.stopRequested(); });
        }
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    unsigned m_generation = 0;
};

} // namespace vorlen
