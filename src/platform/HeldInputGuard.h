#pragma once
#include "HeldInput.h"

namespace vorlen {

// Something outside this process that is told every press and release the player made, and
// releases what is still down when this process ends, however it ends (even killed or
// crashed). Reporting must cost next to nothing and never wait for an answer. Thread-safe.
class HeldInputGuard {
public:
    virtual ~HeldInputGuard() = default;
    virtual void report(const HeldInputChange& change) = 0;
};

} // namespace vorlen
