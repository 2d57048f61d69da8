#pragma once
#include <QObject>

#include <functional>

class QSocketNotifier;

namespace vorlen {

// Turns SIGINT and SIGTERM into a call on the Qt event-loop thread, so that a run can be
// stopped safely (held keys released, files written) instead of the process dying mid-way.
// One instance per process.
class SignalWatcher : public QObject {
    Q_OBJECT
public:
    explicit SignalWatcher(std::function<void(int signal)> onSignal, QObject* parent = nullptr);
    ~SignalWatcher() override;

private:
    void readSignal();

    std::function<void(int)> m_onSignal;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace vorlen
