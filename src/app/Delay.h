#pragma once
#include <chrono>
#include <cstdint>

namespace vorlen {

class StopToken;

// Units of programDelay: 0 ms, 1 µs, 2 s, 3 min, 4 h, 5 days; any other value u counts as
// u milliseconds per amount.
std::chrono::nanoseconds programDelayDuration(int32_t amount, int unit);

// Waits at least the given time and never busy-waits. On the Qt event-loop thread it keeps
// handling events meanwhile, so the window stays responsive; elsewhere it returns at once
// (false) when `stop` is requested. Returns true when the whole time passed.
bool programDelay(int32_t amount, int unit, const StopToken* stop = nullptr);

// The wait taken from recorded data: mode 0 waits through programDelay in milliseconds,
// any other mode sleeps. Negative times do not wait.
bool stepDelay(int32_t milliseconds, int mode, const StopToken* stop = nullptr);

} // namespace vorlen
