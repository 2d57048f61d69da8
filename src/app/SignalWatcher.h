#pragma once
#include <QObject>

#include <functional>

class QSocketNotifier;

namespace vorlen {

// Turns the signals that end a process (Ctrl+C, SIGTERM, a closed terminal, SIGQUIT, SIGUSR1,
// SIGUSR2, SIGALRM) into a call on the Qt event-loop thread, so that a run can be stopped
// safely (held keys released, files written) instead of the process dying mid-way.
// One instance at a time.
class SignalWatcher : public QObject {
    Q_OBJECT
public:
    // What a write into a closed pipe means. A command whose output is cut off (`| head`)
    // stops as on Ctrl+C; a window ignores it and the failed write reports itself.
    enum class BrokenPipe { Stop, Ignore };

    explicit SignalWatcher(std::function<void(int signal)> onSignal, QObject* parent = nullptr,
                           BrokenPipe brokenPipe = BrokenPipe::Stop);
    ~SignalWatcher() override;

    // The exit code a shell shows for a process ended by `signal` (130 for SIGINT).
    static int exitCodeFor(int signal);

private:
    void readSignal();

    std::function<void(int)> m_onSignal;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace vorlen
