#include "SignalWatcher.h"

namespace vorlen {

SignalWatcher::SignalWatcher(std::function<void(int)> onSignal, QObject* parent,
                             BrokenPipe brokenPipe)
    : QObject(parent), m_onSignal(std::move(onSignal))
{
    // The watch calls from its own thread; the call is queued to this object's thread.
    m_watching = startSignalWatch(
        [this](int signal) {
            QMetaObject::invokeMethod(
                this,
                [this, signal] {
                    if (m_onSignal)
                        m_onSignal(signal);
                },
                Qt::QueuedConnection);
        },
        brokenPipe);
}

SignalWatcher::~SignalWatcher()
{
    // Once the watch has ended nothing more is queued; what is queued goes with this object.
    if (m_watching)
        stopSignalWatch();
}

} // namespace vorlen
