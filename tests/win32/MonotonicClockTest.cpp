#include "platform/MonotonicClock.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace vorlen {
namespace {

TEST(MonotonicClock, CountsMillisecondsMonotonically)
{
    MonotonicClock clock;
    int64_t last = clock.nowMs();
    for (int i = 0; i < 100000; ++i) {
        const int64_t now = clock.nowMs();
        ASSERT_GE(now, last);
        last = now;
    }
    // Each clock reading is bracketed by tick-count readings, so however the thread is
    // delayed between them the clock's span lies within the ticks' spans (give or take the
    // tick count's coarse steps, up to 16 ms on Windows).
    constexpr int64_t kTickStepMs = 16;
    const auto tick = [] { return static_cast<int64_t>(GetTickCount64()); };
    const int64_t before0 = tick();
    const int64_t start = clock.nowMs();
    const int64_t after0 = tick();
    Sleep(200);
    const int64_t before1 = tick();
    const int64_t end = clock.nowMs();
    const int64_t after1 = tick();
    EXPECT_GE(end - start, 190);
    EXPECT_GE(end - start, before1 - after0 - kTickStepMs);
    EXPECT_LE(end - start, after1 - before0 + kTickStepMs);
}

} // namespace
} // namespace vorlen
