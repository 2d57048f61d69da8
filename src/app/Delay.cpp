#include "Delay.h"
#include "StopToken.h"
#include "platform/PreciseSleep.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <cmath>

namespace vorlen {

namespace {

using Clock = std::chrono::steady_clock;

bool onEventLoopThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Handles pending events until the deadline; long stretches wait in a nested event loop
// woken by a precise timer, the last part sleeps so the end is exact.
void waitPumping(Clock::time_point deadline)
{
    using namespace std::chrono;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    for (;;) {
        const auto left = deadline - Clock::now();
        if (left <= nanoseconds(0))
            return;
        if (left > milliseconds(2)) {
            QEventLoop loop;
            const auto ms = duration_cast<milliseconds>(left).count() - 1;
            QTimer::singleShot(static_cast<int>(std::min<long long>(ms, 1 << 30)), Qt::PreciseTimer,
                               &loop, &QEventLoop::quit);
            loop.exec();
        } else {
            preciseSleep(left);
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }
}

bool waitPlain(std::chrono::nanoseconds duration, const StopToken* stop)
{
    if (stop)
        return stop->waitFor(duration);
    preciseSleep(duration);
    return true;
}

} // namespace

std::chrono::nanoseconds programDelayDuration(int32_t amount, int unit)
{
    if (amount < 1)
        return std::chrono::nanoseconds(0);
    double ticksPerUnit = 0; // 100-ns ticks
    switch (unit) {
    case 0:
        ticksPerUnit = 10000.0;
        break;
    case 1:
        ticksPerUnit = 10.0;
        break;
    case 2:
        ticksPerUnit = 1000.0 * 10000.0;
        break;
    case 3:
        ticksPerUnit = 60000.0 * 10000.0;
        break;
    case 4:
        ticksPerUnit = 3600000.0 * 10000.0;
        break;
    case 5:
        ticksPerUnit = 86400000.0 * 10000.0;
        break;
    default:
        ticksPerUnit = static_cast<double>(unit) * 10000.0;
        break;
    }
    const double ticks = std::trunc(static_cast<double>(amount) * ticksPerUnit);
    if (ticks <= 0)
        return std::chrono::nanoseconds(0);
    // Capped far beyond any real wait so the nanosecond count cannot overflow.
    const double capped = std::min(ticks, 9.0e16);
    return std::chrono::nanoseconds(static_cast<int64_t>(capped) * 100);
}

bool programDelay(int32_t amount, int unit, const StopToken* stop)
{
    const auto duration = programDelayDuration(amount, unit);
    if (duration.count() <= 0)
        return !(stop && stop->stopRequested());
    if (onEventLoopThread()) {
        waitPumping(Clock::now() + duration);
        return !(stop && stop->stopRequested());
    }
    return waitPlain(duration, stop);
}

bool stepDelay(int32_t milliseconds, int mode, const StopToken* stop)
{
    if (mode == 0)
        return programDelay(milliseconds, 0, stop);
    if (milliseconds <= 0)
        return !(stop && stop->stopRequested());
    return waitPlain(std::chrono::milliseconds(milliseconds), stop);
}

} // namespace vorlen
