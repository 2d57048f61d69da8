#include "platform/PreciseSleep.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <thread>

namespace vorlen {
namespace {

int64_t counterNs()
{
    LARGE_INTEGER counter{};
    LARGE_INTEGER frequency{};
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return int64_t(double(counter.QuadPart) * 1e9 / double(frequency.QuadPart));
}

// Never shorter than asked, whatever the duration; how much longer depends on the machine's
// load, so the upper bound only catches a wait that ignores its duration altogether.
TEST(Win32PreciseSleep, SleepsAtLeastTheDurationAskedOnEveryThread)
{
    const auto check = [] {
        enableFineTimerSlack();
        for (const auto duration :
             {std::chrono::nanoseconds(1'000), std::chrono::nanoseconds(50'000),
              std::chrono::nanoseconds(1'000'000), std::chrono::nanoseconds(2'500'000),
              std::chrono::nanoseconds(20'000'000)}) {
            const int64_t start = counterNs();
            preciseSleep(duration);
            const int64_t slept = counterNs() - start;
            EXPECT_GE(slept, duration.count());
            EXPECT_LT(slept, duration.count() + 500'000'000);
        }
    };
    check();
    std::thread other(check);
    other.join();
}

TEST(Win32PreciseSleep, ANonPositiveDurationReturnsAtOnce)
{
    const int64_t start = counterNs();
    preciseSleep(std::chrono::nanoseconds(0));
    preciseSleep(std::chrono::nanoseconds(-5'000'000));
    EXPECT_LT(counterNs() - start, 100'000'000);
}

} // namespace
} // namespace vorlen
