#pragma once
#include "platform/InputCapture.h"

#include <QObject>

#include <memory>
#include <mutex>
#include <vector>

namespace vorlen {

// Hands events from the capture thread to the handler on the Qt event-loop thread, in the
// order they were pushed. Events pushed together reach the loop in one queued call.
class CaptureDelivery {
public:
    // Made on the thread whose event loop should run the handler (or the application's).
    CaptureDelivery();
    ~CaptureDelivery();

    // Event-loop thread: start or stop calling `handler`. Events not yet delivered when the
    // delivery closes are dropped.
    void open(InputCapture::Handler handler);
    void close();

    // Capture thread.
    void push(const InputEvent& event);
    // Capture thread: schedules the delivery of everything pushed so far.
    void post();

private:
    void deliver();

    std::unique_ptr<QObject> m_receiver;
    InputCapture::Handler m_handler; // event-loop thread only
    std::mutex m_mutex;
    std::vector<InputEvent> m_pending;
    bool m_posted = false;
    bool m_delivering = false; // event-loop thread only
};

} // namespace vorlen
