/*
 * Records the X server's device events through the RECORD extension while the caller carries on. A
 * thread blocks on the data connection and hands each event to a callback, which turns it into a
 * WitnessEvent and stores it under a mutex. The control connection creates the context and later
 * disables it, which ends the blocking call, so the thread can be joined and the events handed
 * over.
 */
#include "RecordWitness.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/record.h>

namespace vorlen::bench {

std::string WitnessEvent::text() const
{
    switch (kind) {
    case Kind::KeyDown:
        return "keydown " + std::to_string(detail);
    case Kind::KeyUp:
        return "keyup " + std::to_string(detail);
    case Kind::ButtonDown:
        return "down " + std::to_string(detail);
    case Kind::ButtonUp:
        return "up " + std::to_string(detail);
    case Kind::Move:
        break;
    }
    return "move " + std::to_string(x) + "," + std::to_string(y);
}

namespace {

void intercept(XPointer self, XRecordInterceptData* data)
{
    auto* witness = reinterpret_cast<RecordWitness*>(self);
    // Start and end notices carry no device event; they skip the conversion but are still freed
    // below.
    if (data->category == XRecordFromServer && data->data) {
        const auto* event = reinterpret_cast<const xEvent*>(data->data);
        WitnessEvent seen;
        // The top bit only marks an event sent by a client, so 0x84 reads as 4, ButtonPress.
        switch (event->u.u.type & 0x7F) {
        case KeyPress:
            seen.kind = WitnessEvent::Kind::KeyDown;
            break;
        case KeyRelease:
            seen.kind = WitnessEvent::Kind::KeyUp;
            break;
        case ButtonPress:
            seen.kind = WitnessEvent::Kind::ButtonDown;
            break;
        case ButtonRelease:
            seen.kind = WitnessEvent::Kind::ButtonUp;
            break;
        default:
            // The recorded range ends at MotionNotify, so motion is what remains here.
            seen.kind = WitnessEvent::Kind::Move;
            break;
        }
        seen.detail = event->u.u.detail;
        seen.x = event->u.keyButtonPointer.rootX;
        seen.y = event->u.keyButtonPointer.rootY;
        seen.timeMs = event->u.keyButtonPointer.time;
        witness->add(seen);
    }
    XRecordFreeData(data);
}

} // namespace

RecordWitness::~RecordWitness()
{
    stop();
}

// On false, connections already opened stay in the members until stop() or the destructor closes
// them.
bool RecordWitness::start()
{
    m_control = XOpenDisplay(nullptr);
    m_data = XOpenDisplay(nullptr);
    if (!m_control || !m_data)
        return false;
    XRecordRange* range = XRecordAllocRange();
    range->device_events.first = KeyPress;
    range->device_events.last = MotionNotify;
    XRecordClientSpec clients = XRecordAllClients;
    m_context = XRecordCreateContext(m_control, 0, &clients, 1, &range, 1);
    XFree(range);
    if (!m_context)
        return false;
    // The server must know the context before the other connection names it.
    XSync(m_control, False);
    m_thread = std::thread([this] {
        XRecordEnableContext(m_data, m_context, &intercept, reinterpret_cast<XPointer>(this));
    });
    return true;
}

void RecordWitness::add(const WitnessEvent& event)
{
    std::lock_guard lock(m_mutex);
    m_events.push_back(event);
}

// A second call, such as the destructor's, finds the context, thread and connections already
// cleared and returns an empty list.
std::vector<WitnessEvent> RecordWitness::stop()
{
    if (m_context) {
        XRecordDisableContext(m_control, m_context);
        XSync(m_control, False);
    }
    // Joining comes before the context is freed and the connections closed, because the thread
    // uses both until its call returns.
    if (m_thread.joinable())
        m_thread.join();
    if (m_context) {
        XRecordFreeContext(m_control, m_context);
        m_context = 0;
    }
    for (_XDisplay** display : {&m_data, &m_control})
        if (*display) {
            XCloseDisplay(*display);
            *display = nullptr;
        }
    std::lock_guard lock(m_mutex);
    return std::move(m_events);
}

} // namespace vorlen::bench
