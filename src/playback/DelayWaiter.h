#pragma once
#include "PlaybackWaiter.h"

namespace vorlen {

// Waits for real through the program's delay functions, on the monotonic clock, woken by the
// run's stop request.
class DelayWaiter final : public PlaybackWaiter {
public:
    int64_t nowUs() const override;
    bool stepUntil(int64_t deadlineUs, DelayMode mode, const StopToken& stop) override;
    bool programDelay(int32_t amount, DelayUnit unit, const StopToken& stop) override;
};

} // namespace vorlen
