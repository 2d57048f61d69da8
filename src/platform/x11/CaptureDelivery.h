#pragma once
#include "platform/CaptureQueue.h"

#include <QObject>

#include <memory>

namespace vorlen {

// The capture queue of the X11 backend: deliveries are queued calls to the Qt event loop.
class CaptureDelivery {
public:
    // Made on the thread whose event loop should run the handler (or the application's).
    CaptureDelivery();
    ~CaptureDelivery();

    // Event-loop thread: start or stop calling `handler`. Events not yet delivered when the
    // delivery closes are dropped.
    void open(InputCapture::Handler handler) { m_queue.open(std::move(handler)); }
    void close() { m_queue.close(); }

    // Capture thread.
    void push(const InputEvent& event) { m_queue.push(event); }
    // Capture thread: schedules the delivery of everything pushed so far.
    void post() { m_queue.post(); }

private:
    std::unique_ptr<QObject> m_receiver;
    CaptureQueue m_queue;
};

} // namespace vorlen
