#include "DelayWaiter.h"
#include "app/Delay.h"
#include "app/StopToken.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace vorlen {

namespace {
// A pause this short is below what a timer can wait: a sleep would cost a timer and two
// context switches per row for a pause that is only there to let other threads run.
constexpr int32_t kYieldBelowMicroseconds = 50;
} // namespace

int64_t DelayWaiter::nowUs() const
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

bool DelayWaiter::stepUntil(int64_t deadlineUs, DelayMode mode, const StopToken& stop)
{
    // Both delays wait a length of time; the loop turns that into a deadline, so a wait
    // woken early (or cut to fit an int) simply waits the rest.
    for (;;) {
        if (stop.stopRequested())
            return false;
        const int64_t left = deadlineUs - nowUs();
        if (left <= 0)
            return true;
        const auto amount = static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX));
        const bool waited = sleeps(mode)
                                ? stop.waitFor(std::chrono::microseconds(amount))
                                : vorlen::programDelay(amount, DelayUnit::Microsecond, &stop);
        if (!waited)
            return false;
    }
}

bool DelayWaiter::programDelay(int32_t amount, DelayUnit unit, const StopToken& stop)
{
    if (unit == DelayUnit::Microsecond && amount > 0 && amount < kYieldBelowMicroseconds) {
        std::this_thread::yield();
        return !stop.stopRequested();
    }
    return vorlen::programDelay(amount, unit, &stop);
}

} // namespace vorlen
