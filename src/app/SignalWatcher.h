#pragma once
#include "platform/SignalWatch.h"

#include <QObject>

#include <functional>
#include <mutex>
#include <vector>

namespace vorlen {

// Turns the requests from outside to end the process (Ctrl+C, SIGTERM, a closed terminal,
// SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM) into a call on the Qt event-loop thread, so that a run
// can be stopped safely (held keys released, files written) instead of the process dying
// mid-way. One instance at a time.
class SignalWatcher : public QObject {
    Q_OBJECT
public:
    using BrokenPipe = vorlen::BrokenPipe;

    explicit SignalWatcher(std::function<void(int signal)> onSignal, QObject* parent = nullptr,
                           BrokenPipe brokenPipe = BrokenPipe::Stop);
    ~SignalWatcher() override;

    // The exit code a shell shows for a process ended by `signal` (130 for SIGINT).
    static int exitCodeFor(int signal) { return signalExitCode(signal); }

signals:
    // Emitted on the watch's thread after a signal was queued in m_caught.
    void caught(QPrivateSignal);

private:
    void deliverCaught();

    std::function<void(int)> m_onSignal;
    std::mutex m_mutex;
    std::vector<int> m_caught; // guarded by m_mutex
    bool m_watching = false;
};

} // namespace vorlen
