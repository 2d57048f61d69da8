#pragma once

namespace vorlen {

// The still timer "时钟1": it fires once, 100 ms after the latest restart, unless stopped.
// The recorder only arms and disarms it; whoever drives it calls Monitor::onStillTimer when
// it fires (QtStillTimer in the program, the test by hand).
class StillTimer {
public:
    static constexpr int kPeriodMs = 100;

    virtual ~StillTimer() = default;
    // Period 0 and then 100 ms: the 100 ms count again from now.
    virtual void restart() = 0;
    // Period 0.
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
};

} // namespace vorlen
