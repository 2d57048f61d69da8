#pragma once
#include "app/Delay.h"

#include <cstdint>

namespace vorlen {

class StopToken;

// The clock and the timed waits of playback. Production waits for real (DelayWaiter); tests
// substitute a waiter that records each request and moves a fake clock instead.
class PlaybackWaiter {
public:
    virtual ~PlaybackWaiter() = default;
    // The replay's clock in microseconds (only differences matter).
    virtual int64_t nowUs() const = 0;
    // The waits taken from recorded data (row ends, track points): until nowUs() reaches
    // `deadlineUs`; a deadline already passed waits nothing. The program delay waits through
    // programDelay, every other mode sleeps. Returns false when `stop` was requested.
    virtual bool stepUntil(int64_t deadlineUs, DelayMode mode, const StopToken& stop) = 0;
    // The fixed short waits, as programDelay makes them.
    virtual bool programDelay(int32_t amount, DelayUnit unit, const StopToken& stop) = 0;
};

} // namespace vorlen
