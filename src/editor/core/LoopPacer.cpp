/*
 * Measures time instead of counting rows: until the interval has passed step() returns at once,
 * then it shows the progress and yields.
 */
#include "LoopPacer.h"

namespace vorlen {

LoopPacer::LoopPacer(std::function<void()> yield,
                     std::function<void(long long, long long)> progress,
                     std::chrono::nanoseconds interval)
    : m_yield(std::move(yield)), m_progress(std::move(progress)), m_interval(interval)
{
}

void LoopPacer::step(long long done, long long total)
{
    const auto now = Clock::now();
    if (now - m_last < m_interval)
        return;
    if (m_progress)
        m_progress(done, total);
    if (m_yield)
        m_yield();
    ++m_yields;
    // The clock is read again, so the time the yield took does not count towards the next
    // interval.
    m_last = Clock::now();
}

void LoopPacer::finish()
{
    if (m_progress)
        m_progress(0, 0);
}

} // namespace vorlen
