#pragma once
#include "Clock.h"

namespace vorlen {

// The system's monotonic clock in milliseconds since it started (CLOCK_MONOTONIC on POSIX
// systems): the time base of recorded events, whatever the wall clock does.
class MonotonicClock final : public Clock {
public:
    int64_t nowMs() const override;
};

} // namespace vorlen
