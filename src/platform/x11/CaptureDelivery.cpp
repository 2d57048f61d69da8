#include "CaptureDelivery.h"

#include <QCoreApplication>
#include <QThread>

namespace vorlen {

CaptureDelivery::CaptureDelivery()
    : m_receiver(std::make_unique<QObject>()), m_queue([this] {
          QMetaObject::invokeMethod(
              m_receiver.get(), [this] { m_queue.deliver(); }, Qt::QueuedConnection);
      })
{
    if (!QThread::currentThread()->eventDispatcher() && QCoreApplication::instance())
        m_receiver->moveToThread(QCoreApplication::instance()->thread());
}

// Deleting the receiver discards queued deliveries that have not run yet.
CaptureDelivery::~CaptureDelivery() = default;

} // namespace vorlen
