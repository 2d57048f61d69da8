#include "app/Delay.h"
#include "app/StopToken.h"

#include <gtest/gtest.h>

#include <thread>

using namespace vorlen;
using namespace std::chrono;

namespace {

TEST(ProgramDelay, UnitTable)
{
    struct Case {
        int amount, unit;
        nanoseconds expected;
    };
    const Case cases[] = {
        {100, 0, milliseconds(100)}, {100000, 1, milliseconds(100)},
        {1, 1, microseconds(1)},     {2, 2, seconds(2)},
        {1, 3, minutes(1)},          {1, 4, hours(1)},
        {1, 5, hours(24)},           {3, 7, milliseconds(21)},
        {0, 0, nanoseconds(0)},      {-5, 1, nanoseconds(0)},
        {5, -2, nanoseconds(0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(programDelayDuration(c.amount, static_cast<DelayUnit>(c.unit)), c.expected)
            << c.amount << " in unit " << c.unit;
}

template <typename F> nanoseconds timed(F f)
{
    const auto start = steady_clock::now();
    f();
    return steady_clock::now() - start;
}

TEST(ProgramDelay, WaitsAtLeastTheTimeAndNegativeTimesDoNotWait)
{
    EXPECT_GE(timed([] { programDelay(20, DelayUnit::Millisecond); }), milliseconds(20));
    EXPECT_GE(timed([] { stepDelay(20, DelayMode::System); }), milliseconds(20));
    EXPECT_GE(timed([] { stepDelay(20, DelayMode::Program); }), milliseconds(20));
    EXPECT_LT(timed([] { stepDelay(-30, DelayMode::System); }), milliseconds(5));
    EXPECT_LT(timed([] { stepDelay(-30, DelayMode::Program); }), milliseconds(5));
    EXPECT_LT(timed([] { programDelay(-5, DelayUnit::Millisecond); }), milliseconds(5));
}

TEST(ProgramDelay, AStopRequestEndsAWorkerWaitAtOnce)
{
    StopToken stop;
    bool completed = true;
    std::thread worker([&] { completed = stepDelay(60000, DelayMode::System, &stop); });
    std::this_thread::sleep_for(milliseconds(20));
    const auto elapsed = timed([&] {
        stop.requestStop();
        worker.join();
    });
    EXPECT_FALSE(completed);
    EXPECT_LT(elapsed, seconds(2));
    EXPECT_FALSE(programDelay(1000, DelayUnit::Millisecond, &stop))
        << "a stopped run does not wait again";
}

} // namespace
