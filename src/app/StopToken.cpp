#include "StopToken.h"
#include "platform/PreciseSleep.h"

namespace vorlen {

void StopToken::requestStop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopped.store(true, std::memory_order_release);
    }
    m_wake.notify_all();
}

void StopToken::notifyAll() const
{
    {
        std::lock_guard lock(m_mutex);
        m_generation.fetch_add(1, std::memory_order_relaxed);
    }
    m_wake.notify_all();
}

bool StopToken::waitFor(std::chrono::nanoseconds duration) const
{
    if (stopRequested())
        return false;
    // Very short waits sleep directly: a timed condition wait costs more than they last.
    if (duration <= std::chrono::microseconds(200)) {
        preciseSleep(duration);
        return !stopRequested();
    }
    enableFineTimerSlack();
    const auto deadline = std::chrono::steady_clock::now() + duration;
    std::unique_lock lock(m_mutex);
    const unsigned generation = m_generation.load(std::memory_order_relaxed);
    m_wake.wait_until(lock, deadline, [&] {
        return stopRequested() || m_generation.load(std::memory_order_relaxed) != generation;
    });
    if (stopRequested())
        return false;
    // Woken by notifyAll before the deadline: the caller re-checks its condition.
    return true;
}

} // namespace vorlen
