#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace vorlen {

// A stop request shared by the workers of one run. Every wait of those workers goes through
// waitFor, so requestStop wakes them all at once.
class StopToken {
public:
    void requestStop();
    bool stopRequested() const { return m_stopped.load(std::memory_order_acquire); }
    void reset() { m_stopped.store(false, std::memory_order_release); }
    // Waits for the duration unless a stop is requested first. Returns true when the whole
    // time passed, false when stopped.
    bool waitFor(std::chrono::nanoseconds duration) const;
    // Waits until pred() holds (re-checked at least every `poll`) or a stop is requested.
    // Returns true when pred() held. notifyAll() wakes such waits early.
    template <typename Pred> bool waitUntil(Pred pred, std::chrono::nanoseconds poll) const
    {
        while (!pred()) {
            if (!waitFor(poll))
                return false;
        }
        return true;
    }
    void notifyAll() const;

private:
    std::atomic<bool> m_stopped{false};
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_wake;
    mutable std::atomic<unsigned> m_generation{0};
};

} // namespace vorlen
