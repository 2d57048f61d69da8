#include "recorder/QtStillTimer.h"
#include "platform/MonotonicClock.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

using namespace vorlen;
using namespace vorlen::test;

namespace {

TEST(QtStillTimerTest, FiresOnceAHundredMillisecondsAfterTheLastRestart)
{
    ensureCoreApplication();
    MonotonicClock clock;
    QtStillTimer timer(clock);
    int fired = 0;
    int64_t firedAt = 0;
    timer.setHandler([&] {
        ++fired;
        firedAt = clock.nowMs();
        timer.stop(); // as MouseRecorder::onStillTimer does
    });
    int64_t lastRestart = 0;
    // Moves every few milliseconds for 300 ms keep it from firing.
    pumpUntil(
        [&] {
            timer.restart();
            lastRestart = clock.nowMs();
            return false;
        },
        std::chrono::milliseconds(300));
    EXPECT_EQ(fired, 0);
    pumpFor(std::chrono::milliseconds(1000));
    EXPECT_EQ(fired, 1);
    EXPECT_GE(firedAt - lastRestart, StillTimer::kPeriodMs);
    EXPECT_LT(firedAt - lastRestart, 600); // generous: a loaded machine delays timers
    EXPECT_FALSE(timer.isRunning());
}

TEST(QtStillTimerTest, StopPreventsTheShot)
{
    ensureCoreApplication();
    MonotonicClock clock;
    QtStillTimer timer(clock);
    int fired = 0;
    timer.setHandler([&] { ++fired; });
    timer.restart();
    EXPECT_TRUE(timer.isRunning());
    timer.stop();
    EXPECT_FALSE(timer.isRunning());
    pumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(fired, 0);
}

} // namespace
