#pragma once
#include <cstdint>

namespace vorlen {

class StopToken;

// The timed waits of playback. Production waits for real (DelayWaiter); tests substitute a
// waiter that records each request and moves a fake clock instead.
class PlaybackWaiter {
public:
    virtual ~PlaybackWaiter() = default;
    // StepDelay: the waits taken from recorded data (row durations, track intervals). Mode 0
    // waits through the program delay, any other mode sleeps; below 1 ms nothing is waited.
    // Returns false when `stop` was requested.
    virtual bool stepDelay(int32_t milliseconds, int mode, const StopToken& stop) = 0;
    // ProgramDelay: the fixed short waits (units as programDelay in app/Delay.h).
    virtual bool programDelay(int32_t amount, int unit, const StopToken& stop) = 0;
};

} // namespace vorlen
