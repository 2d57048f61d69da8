/*
 * Turns the server's recorded input into events for CaptureDelivery. Once open() has succeeded,
 * run() loops on the capture thread: it sleeps in waitForData(), lets Xlib call back into handle()
 * for what has arrived, makes a round trip on the control connection when one is due, and posts
 * the batch. Other threads reach the loop through atomics and an eventfd, and learn of its start
 * through a condition variable. A stop disables the context and drains the data until its end
 * marker or a time limit.
 */
#include "X11RecordSession.h"
#include "CaptureDelivery.h"
#include "X11ErrorTrap.h"
#include "X11Log.h"
#include "platform/MonotonicClock.h"

#include <X11/Xlib.h>
#include <X11/extensions/record.h>

#include <algorithm>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace vorlen {

namespace {

// How long a stop waits for the server to confirm the end of the recorded data.
constexpr std::chrono::milliseconds kEndOfDataWait{1000};

} // namespace

struct RecordCallback {
    static void intercept(XPointer self, XRecordInterceptData* data)
    {
        // data_len counts four-byte units: 8 of them make the 32 bytes of a core event.
        reinterpret_cast<X11RecordSession*>(self)->handle(data->category, data->data,
                                                          static_cast<size_t>(data->data_len) * 4);
        // The callback owns the data, so it is freed here even when handle() ignores it.
        XRecordFreeData(data);
    }
};

X11RecordSession::X11RecordSession(CaptureDelivery& delivery, std::atomic<int>& unmappedKeys,
                                   const CaptureGate& gate)
    : m_delivery(delivery), m_unmappedKeys(unmappedKeys), m_gate(gate)
{
}

X11RecordSession::~X11RecordSession()
{
    // The context is freed while its connection is still open; the XSync makes sure the server has
    // handled the request.
    if (m_context && m_control) {
        XRecordFreeContext(m_control, m_context);
        XSync(m_control, False);
    }
    if (m_data)
        XCloseDisplay(m_data);
    if (m_control)
        XCloseDisplay(m_control);
    if (m_wakeFd >= 0)
        close(m_wakeFd);
}

bool X11RecordSession::open()
{
    // Enabling the context ties up the connection it is sent on with a stream of replies, so other
    // requests need a second one.
    m_control = XOpenDisplay(nullptr);
    m_data = XOpenDisplay(nullptr);
    m_wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    int major = 0;
    int minor = 0;
    int unused = 0;
    if (!m_control || !m_data || m_wakeFd < 0) {
        m_failure = "cannot connect to the X display";
    } else if (!XQueryExtension(m_control, "RECORD", &unused, &unused, &unused) ||
               !XRecordQueryVersion(m_control, &major, &minor)) {
        // Asked by name first: the library's own query prints to stderr when it is missing.
        m_failure = "the X server has no RECORD extension";
    } else if (!m_keys.load(m_control)) {
        m_failure = "the X server did not tell its keyboard mapping";
    } else if (!createContext()) {
        m_failure = "the X server refused a recording context";
    }
    if (!m_failure.empty())
        qCDebug(lcX11) << "input capture:" << m_failure.c_str(); // the caller reports it
    return m_failure.empty();
}

bool X11RecordSession::createContext()
{
    XRecordRange* range = XRecordAllocRange();
    if (!range)
        return false;
    // Core codes 2 to 6: key press and release, button press and release, and motion.
    range->device_events.first = KeyPress;
    range->device_events.last = MotionNotify;
    XRecordClientSpec clients = XRecordAllClients;
    {
        X11ErrorTrap trap(m_control);
        // The id is made on our side and comes back before the server has judged the request. A
        // refusal shows only at the sync, and zeroing the id then keeps the destructor from
        // freeing a context that does not exist.
        m_context = XRecordCreateContext(m_control, 0, &clients, 1, &range, 1);
        if (trap.sync() != 0)
            m_context = 0;
    }
    XFree(range);
    return m_context != 0;
}

void X11RecordSession::requestStop()
{
    // Set before the wake, so the loop finds the flag when it comes out of its poll.
    m_stopRequested.store(true);
    wake();
}

void X11RecordSession::wake()
{
    // The eventfd adds up writes until they are read: a wake sent before the poll is not lost, and
    // several in a row cost one pass.
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(m_wakeFd, &one, sizeof(one));
}

void X11RecordSession::run()
{
    // Returns without waiting for data; the callback runs later, from inside processReplies().
    if (!XRecordEnableContextAsync(m_data, m_context, &RecordCallback::intercept,
                                   reinterpret_cast<XPointer>(this))) {
        setStart(Start::Failed);
        return;
    }
    auto nextRoundTrip = std::chrono::steady_clock::now();
    bool wasPolling = true;
    while (!m_stopRequested.load()) {
        // The start of the data has to be fetched like any recorded event.
        const bool polling = m_gate.isOpen() || m_start == Start::Pending;
        if (polling && !wasPolling)
            nextRoundTrip = std::chrono::steady_clock::now(); // hand over what the server holds
        wasPolling = polling;
        waitForData(polling ? std::optional(nextRoundTrip) : std::nullopt);
        processReplies();
        // Data can end the wait early, so the time is checked again: a burst of motion does not
        // cause a round trip per event.
        if (polling && std::chrono::steady_clock::now() >= nextRoundTrip) {
            roundTrip();
            nextRoundTrip = std::chrono::steady_clock::now() + kRoundTripInterval;
        }
        m_delivery.post();
    }
    finish();
}

bool X11RecordSession::waitUntilRecording(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_startMutex);
    // A failed start ends the wait early too; after a timeout the state is still Pending, which
    // also gives false.
    m_startChanged.wait_for(lock, timeout, [this] { return m_start != Start::Pending; });
    return m_start == Start::Recording;
}

void X11RecordSession::setStart(Start start)
{
    {
        // Without the lock, a change between the waiter's check and its sleep would go unnoticed
        // until the timeout.
        std::lock_guard lock(m_startMutex);
        m_start = start;
    }
    m_startChanged.notify_all();
}

void X11RecordSession::waitForData(std::optional<std::chrono::steady_clock::time_point> deadline)
{
    timespec timeout{0, 0};
    if (deadline) {
        const auto left = *deadline - std::chrono::steady_clock::now();
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
        // 2500 µs become 2,500,000 ns. A passed deadline becomes zero, as ppoll rejects negative
        // times. Seconds stay 0, so a deadline must be less than one second away; callers here
        // stay within 3 ms.
        timeout.tv_nsec = micros > 0 ? static_cast<long>(micros) * 1000 : 0;
    }
    pollfd fds[2] = {{ConnectionNumber(m_data), POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
    ppoll(fds, 2, deadline ? &timeout : nullptr, nullptr);
    if (fds[1].revents & POLLIN) {
        uint64_t wakes = 0;
        // Resets the counter; left unread, it would make each later poll return at once.
        [[maybe_unused]] const ssize_t taken = read(m_wakeFd, &wakes, sizeof(wakes));
    }
}

// The reply makes the server hand over what it recorded; the data is in our socket by the
// time XSync returns, so it is read right away.
void X11RecordSession::roundTrip()
{
    XSync(m_control, False);
    while (XEventsQueued(m_control, QueuedAlready) > 0) {
        XEvent event;
        XNextEvent(m_control, &event);
        // Decoding happens on this same thread, so the table is never reloaded in the middle of a
        // decode.
        if (event.type == MappingNotify && event.xmapping.request == MappingKeyboard)
            m_keys.load(m_control);
    }
    processReplies();
}

void X11RecordSession::processReplies()
{
    XRecordProcessReplies(m_data);
    // Every client is sent MappingNotify; the data connection has no use for it.
    while (XEventsQueued(m_data, QueuedAlready) > 0) {
        XEvent event;
        XNextEvent(m_data, &event);
    }
}

void X11RecordSession::finish()
{
    // Sent on the control connection, since the data connection is still serving the enable
    // request.
    XRecordDisableContext(m_control, m_context);
    const auto deadline = std::chrono::steady_clock::now() + kEndOfDataWait;
    roundTrip();
    // m_ended is set by handle() during these round trips, so the loop normally ends well before
    // the limit.
    while (!m_ended && std::chrono::steady_clock::now() < deadline) {
        waitForData(std::min(deadline, std::chrono::steady_clock::now() + kRoundTripInterval));
        roundTrip(); // the end of the data is held back like any recorded event
    }
    // Hands over the events that arrived during the drain, after the last post in run().
    m_delivery.post();
}

void X11RecordSession::handle(int category, const unsigned char* data, size_t size)
{
    if (category == XRecordStartOfData) {
        // Releases waitUntilRecording() and ends the polling that run() does for a pending start,
        // even with the gate closed.
        setStart(Start::Recording);
        return;
    }
    if (category == XRecordEndOfData) {
        m_ended = true;
        return;
    }
    if (category != XRecordFromServer || m_ended)
        return;
    InputEvent event;
    const int64_t now = MonotonicClock().nowMs();
    switch (m_decoder.decode(data, size, now, event)) {
    case RecordEventDecoder::Result::Event:
        // The gate is asked about the event's own time, since the event may arrive after the gate
        // has switched.
        if (m_gate.admits(event.timeMs))
            m_delivery.push(event);
        break;
    case RecordEventDecoder::Result::UnmappedKey:
        if (m_gate.isOpen())
            m_unmappedKeys.fetch_add(1);
        break;
    case RecordEventDecoder::Result::Ignored:
        break;
    }
}

} // namespace vorlen
