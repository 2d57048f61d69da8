#pragma once
#include "PlaybackWaiter.h"

namespace vorlen {

// Waits for real through the program's two delay functions, woken by the run's stop request.
class DelayWaiter final : public PlaybackWaiter {
public:
    bool stepDelay(int32_t milliseconds, int mode, const StopToken& stop) override;
    bool programDelay(int32_t amount, int unit, const StopToken& stop) override;
};

} // namespace vorlen
