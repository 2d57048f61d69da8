#include "playback/DelayWaiter.h"
#include "app/StopToken.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace vorlen;
using namespace std::chrono_literals;

namespace {

// Both delay modes wait until the deadline, never before it; a deadline already passed waits
// nothing; a stop ends the longest wait at once. Only lower bounds are tight: the machine is
// shared.
TEST(DelayWaiter, BothModesWaitUntilTheDeadlineAndWakeOnStop)
{
    for (DelayMode mode : {DelayMode::Program, DelayMode::System}) {
        SCOPED_TRACE("mode " + std::to_string(static_cast<int>(mode)));
        DelayWaiter waiter;
        StopToken stop;
        const int64_t start = waiter.nowUs();
        EXPECT_TRUE(waiter.stepUntil(start + 30'000, mode, stop));
        EXPECT_GE(waiter.nowUs(), start + 30'000);

        const int64_t before = waiter.nowUs();
        EXPECT_TRUE(waiter.stepUntil(before - 5'000, mode, stop));
        EXPECT_LT(waiter.nowUs() - before, 500'000) << "a passed deadline waits nothing";

        std::thread stopper([&] {
            std::this_thread::sleep_for(50ms);
            stop.requestStop();
        });
        const int64_t longWait = waiter.nowUs();
        EXPECT_FALSE(waiter.stepUntil(longWait + 600'000'000, mode, stop));
        EXPECT_LT(waiter.nowUs() - longWait, 10'000'000) << "woken by the stop";
        stopper.join();
        EXPECT_FALSE(waiter.programDelay(1, DelayUnit::Microsecond, stop))
            << "a stopped run's pause reports it";
    }
}

} // namespace
