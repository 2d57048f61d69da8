#pragma once
#include "platform/Clock.h"

#include <cstdint>

namespace vorlen {

// The performance counter in milliseconds: monotonic, counted from system start, and finer
// than the tick count (which moves in 10 to 16 ms steps on many machines).
class Win32Clock final : public Clock {
public:
    Win32Clock();
    int64_t nowMs() const override;

private:
    int64_t m_frequency = 1;
};

} // namespace vorlen
