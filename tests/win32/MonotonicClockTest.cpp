#include "platform/MonotonicClock.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace vorlen {
namespace {

TEST(MonotonicClock, CountsMillisecondsMonotonically)
{
    MonotonicClock clock;
    const int64_t start = clock.nowMs();
    const ULONGLONG tickStart = GetTickCount64();
    int64_t last = start;
    for (int i = 0; i < 100000; ++i) {
        const int64_t now = clock.nowMs();
        ASSERT_GE(now, last);
        last = now;
    }
    Sleep(200);
    const int64_t elapsed = clock.nowMs() - start;
    const auto tickElapsed = static_cast<int64_t>(GetTickCount64() - tickStart);
    // Both count the same milliseconds; the tick count is coarse (up to 16 ms a step).
    EXPECT_GE(elapsed, 190);
    EXPECT_NEAR(elapsed, tickElapsed, 40);
}

} // namespace
} // namespace vorlen
