#pragma once
#include "Clock.h"

namespace vorlen {

// CLOCK_MONOTONIC in milliseconds: the time since the system started.
class MonotonicClock final : public Clock {
public:
    int64_t nowMs() const override;
};

} // namespace vorlen
