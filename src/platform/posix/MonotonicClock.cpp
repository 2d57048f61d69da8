#include "platform/MonotonicClock.h"

#include <ctime>

namespace vorlen {

int64_t MonotonicClock::nowMs() const
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

} // namespace vorlen
