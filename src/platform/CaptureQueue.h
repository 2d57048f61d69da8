#pragma once
#include "InputCapture.h"

#include <functional>
#include <mutex>
#include <vector>

namespace vorlen {

// Carries captured events from the capture thread to the handler on the event-loop thread,
// in the order they were pushed. Events pushed together reach the loop in one scheduled call.
// How the call is scheduled belongs to the backend (a queued Qt call, a posted window
// message); what is delivered, and in which order, is decided here once for all of them.
class CaptureQueue {
public:
    // Called on the capture thread; must make the event-loop thread call deliver() soon.
    using Scheduler = std::function<void()>;

    explicit CaptureQueue(Scheduler scheduler) : m_scheduler(std::move(scheduler)) {}

    // Event-loop thread: start or stop calling `handler`. Events not yet delivered when the
    // queue closes are dropped.
    void open(InputCapture::Handler handler);
    void close();

    // Capture thread.
    void push(const InputEvent& event);
    // Capture thread: schedules the delivery of everything pushed so far.
    void post();

    // Event-loop thread, from the scheduled call.
    void deliver();

private:
    Scheduler m_scheduler;
    InputCapture::Handler m_handler; // guarded by m_mutex, called without it
    std::mutex m_mutex;
    std::vector<InputEvent> m_pending;
    bool m_posted = false;
    bool m_delivering = false; // event-loop thread only
};

} // namespace vorlen
