#include "platform/MonotonicClock.h"

#include <windows.h>

namespace vorlen {

namespace {

int64_t counterFrequency()
{
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart > 0 ? frequency.QuadPart : 1;
}

} // namespace

// The performance counter: monotonic, counted from system start, and finer than the tick
// count (which moves in 10 to 16 ms steps on many machines).
int64_t MonotonicClock::nowMs() const
{
    static const int64_t frequency = counterFrequency(); // fixed at boot
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    // Split so that counts * 1000 never overflows, whatever the uptime and frequency.
    const int64_t seconds = counter.QuadPart / frequency;
    const int64_t rest = counter.QuadPart % frequency;
    return seconds * 1000 + rest * 1000 / frequency;
}

} // namespace vorlen
