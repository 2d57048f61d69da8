#pragma once
#include "StillTimer.h"

#include <QTimer>

#include <cstdint>
#include <functional>

namespace vorlen {

class Clock;

// The still timer on the Qt event loop. A restart only moves the deadline, so a stream of
// moves costs no timer re-registration; the QTimer re-arms itself for what is left.
class QtStillTimer final : public StillTimer {
public:
    explicit QtStillTimer(const Clock& clock);

    // Called on the event-loop thread when the timer fires.
    void setHandler(std::function<void()> onFire);

    void restart() override;
    void stop() override;
    bool isRunning() const override { return m_running; }

private:
    void onTimeout();

    const Clock& m_clock;
    std::function<void()> m_onFire;
    QTimer m_timer;
    int64_t m_deadline = 0;
    bool m_running = false;
};

} // namespace vorlen
