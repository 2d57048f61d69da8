#include "QtStillTimer.h"
#include "platform/Clock.h"

namespace vorlen {

QtStillTimer::QtStillTimer(const Clock& clock) : m_clock(clock)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { onTimeout(); });
}

void QtStillTimer::setHandler(std::function<void()> onFire)
{
    m_onFire = std::move(onFire);
}

void QtStillTimer::restart()
{
    m_deadline = m_clock.nowMs() + kPeriodMs;
    m_running = true;
    if (!m_timer.isActive())
        m_timer.start(kPeriodMs);
}

void QtStillTimer::stop()
{
    m_running = false;
    m_timer.stop();
}

void QtStillTimer::onTimeout()
{
    if (!m_running)
        return;
    const int64_t left = m_deadline - m_clock.nowMs();
    if (left > 0) {
        m_timer.start(static_cast<int>(left));
        return;
    }
    if (m_onFire)
        m_onFire();
}

} // namespace vorlen
