#pragma once
#include <chrono>
#include <functional>

namespace vorlen {

// Paces a long loop over rows on the GUI thread. Yielding after every row (a 1 µs program
// delay pumps the event queue) costs 10-20 µs a row, seconds for 100,000 rows; yielding
// once per interval keeps the window just as responsive and the loop fast.
class LoopPacer {
public:
    static constexpr std::chrono::milliseconds kDefaultInterval{10};

    // yield: handles pending events; progress(done, total): shows how far the loop is,
    // (0, 0) hides the progress again.
    LoopPacer(std::function<void()> yield, std::function<void(long long, long long)> progress,
              std::chrono::nanoseconds interval = kDefaultInterval);

    // After a row (or a slice of rows): yields when the interval has passed.
    void step(long long done, long long total);
    // The loop has ended: hides the progress.
    void finish();
    int yieldCount() const { return m_yields; }

private:
    using Clock = std::chrono::steady_clock;

    std::function<void()> m_yield;
    std::function<void(long long, long long)> m_progress;
    std::chrono::nanoseconds m_interval;
    Clock::time_point m_last = Clock::now();
    int m_yields = 0;
};

} // namespace vorlen
