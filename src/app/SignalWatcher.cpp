#include "SignalWatcher.h"

namespace vorlen {

SignalWatcher::SignalWatcher(std::function<void(int)> onSignal, QObject* parent,
                             BrokenPipe brokenPipe)
    : QObject(parent), m_onSignal(std::move(onSignal))
{
    // The watch calls from its own thread. The signal numbers travel in our own locked queue,
    // and the queued call is posted under that lock too: deliverCaught takes the lock first,
    // so everything the posting did is ordered before the delivery in a way a race detector
    // sees (Qt's own locks are invisible to it).
    connect(this, &SignalWatcher::caught, this, &SignalWatcher::deliverCaught,
            Qt::QueuedConnection);
    m_watching = startSignalWatch(
        [this](int signal) {
            std::lock_guard lock(m_mutex);
            m_caught.push_back(signal);
            emit caught(QPrivateSignal());
        },
        brokenPipe);
}

SignalWatcher::~SignalWatcher()
{
    // Once the watch has ended nothing more is emitted; what is queued goes with this object.
    if (m_watching)
        stopSignalWatch();
}

void SignalWatcher::deliverCaught()
{
    std::vector<int> caught;
    {
        std::lock_guard lock(m_mutex);
        caught.swap(m_caught);
    }
    for (int signal : caught)
        if (m_onSignal)
            m_onSignal(signal);
}

} // namespace vorlen
