#pragma once
#include <cstdint>

namespace vorlen {

// Monotonic milliseconds since the system started; 64 bits so durations never wrap.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t nowMs() const = 0;
};

} // namespace vorlen
