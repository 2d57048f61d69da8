#pragma once
#include "DelayMode.h"

#include <chrono>
#include <cstdint>

namespace vorlen {

class StopToken;

// Units of programDelay. Any other value u counts as u milliseconds per amount.
enum class DelayUnit : int {
    Millisecond = 0,
    Microsecond = 1,
    Second = 2,
    Minute = 3,
    Hour = 4,
    Day = 5,
};

std::chrono::nanoseconds programDelayDuration(int32_t amount, DelayUnit unit);

// Waits at least the given time and never busy-waits. On the Qt event-loop thread it keeps
// handling events meanwhile, so the window stays responsive; elsewhere it returns at once
// (false) when `stop` is requested. Returns true when the whole time passed.
bool programDelay(int32_t amount, DelayUnit unit, const StopToken* stop = nullptr);

// The wait taken from recorded data: the program delay waits through programDelay in
// milliseconds, every other mode sleeps. Negative times do not wait.
bool stepDelay(int32_t milliseconds, DelayMode mode, const StopToken* stop = nullptr);

} // namespace vorlen
