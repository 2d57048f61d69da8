#pragma once
#include <chrono>

namespace vorlen {

// Makes this thread's short sleeps precise, once per thread: on Linux the timer slack drops
// from the default 50 µs to 1 ns, so a sleep costs microseconds beyond what was asked.
void enableFineTimerSlack();
// Sleeps at least the duration against the monotonic clock (an absolute deadline, so an
// interruption resumes without drift), with the fine timer slack.
void preciseSleep(std::chrono::nanoseconds duration);

} // namespace vorlen
