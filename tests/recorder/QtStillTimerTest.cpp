#include "recorder/QtStillTimer.h"
#include "platform/MonotonicClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace vorlen;

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "recorder_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

// Runs the event loop for `ms`, calling `step` every few milliseconds.
template <typename Step> void pumpFor(int ms, Step step)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        step(elapsed.elapsed());
    }
}

TEST(QtStillTimerTest, FiresOnceAHundredMillisecondsAfterTheLastRestart)
{
    ensureApplication();
    MonotonicClock clock;
    QtStillTimer timer(clock);
    int fired = 0;
    int64_t firedAt = 0;
    timer.setHandler([&] {
        ++fired;
        firedAt = clock.nowMs();
        timer.stop(); // as MouseRecorder::onStillTimer does
    });
    int64_t lastRestart = 0;
    // Moves every ~20 ms for 300 ms keep it from firing.
    pumpFor(300, [&](qint64) {
        timer.restart();
        lastRestart = clock.nowMs();
    });
    EXPECT_EQ(fired, 0);
    pumpFor(1000, [](qint64) {});
    EXPECT_EQ(fired, 1);
    EXPECT_GE(firedAt - lastRestart, StillTimer::kPeriodMs);
    EXPECT_LT(firedAt - lastRestart, 600); // generous: a loaded machine delays timers
    EXPECT_FALSE(timer.isRunning());
}

TEST(QtStillTimerTest, StopPreventsTheShot)
{
    ensureApplication();
    MonotonicClock clock;
    QtStillTimer timer(clock);
    int fired = 0;
    timer.setHandler([&] { ++fired; });
    timer.restart();
    EXPECT_TRUE(timer.isRunning());
    timer.stop();
    EXPECT_FALSE(timer.isRunning());
    pumpFor(300, [](qint64) {});
    EXPECT_EQ(fired, 0);
}

} // namespace
