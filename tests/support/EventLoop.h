#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <functional>

namespace vorlen::test {

// The one QCoreApplication of a test program without widgets, made on first use.
inline void ensureCoreApplication()
{
    static int argc = 1;
    static char name[] = "vorlen-test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        static QCoreApplication app(argc, argv);
}

// Runs the event loop until `done` is true or the time is up; returns `done()`. `done` is
// asked at least every few milliseconds.
inline bool pumpUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(5))
{
    // The ticking timer bounds each wait; processEvents with a time limit would spin.
    QTimer tick;
    tick.start(5);
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() >= timeout.count())
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Runs the event loop for a while, for checks that nothing arrives.
inline void pumpFor(std::chrono::milliseconds duration)
{
    pumpUntil([] { return false; }, duration);
}

} // namespace vorlen::test
