#include "platform/PreciseSleep.h"

#include <cerrno>
#include <ctime>
#include <sys/prctl.h>

namespace vorlen {

void enableFineTimerSlack()
{
    thread_local bool done = false;
    if (!done) {
        prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
        done = true;
    }
}

void preciseSleep(std::chrono::nanoseconds duration)
{
    if (duration.count() <= 0)
        return;
    enableFineTimerSlack();
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    const long long total = deadline.tv_nsec + duration.count() % 1000000000LL;
    deadline.tv_sec += static_cast<time_t>(duration.count() / 1000000000LL + total / 1000000000LL);
    deadline.tv_nsec = static_cast<long>(total % 1000000000LL);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
}

} // namespace vorlen
