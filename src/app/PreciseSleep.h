#pragma once
#include <chrono>

namespace vorlen {

// Lowers this thread's timer slack to 1 ns once, so short sleeps cost microseconds and not
// the default 50 µs slack.
void enableFineTimerSlack();
// Sleeps at least the duration, with the fine timer slack.
void preciseSleep(std::chrono::nanoseconds duration);

} // namespace vorlen
