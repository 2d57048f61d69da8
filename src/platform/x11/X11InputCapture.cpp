#include "X11InputCapture.h"
#include "CaptureDelivery.h"
#include "X11RecordSession.h"
#include "platform/MonotonicClock.h"

#include <system_error>

namespace vorlen {

namespace {

constexpr std::chrono::seconds kStartTimeout{5};

} // namespace

X11InputCapture::X11InputCapture() = default;

X11InputCapture::~X11InputCapture()
{
    remove();
}

bool X11InputCapture::install(Handler handler)
{
    remove();
    if (!m_delivery)
        m_delivery = std::make_unique<CaptureDelivery>();
    auto session = std::make_unique<X11RecordSession>(*m_delivery, m_unmappedKeys, m_gate);
    if (!session->open()) {
        m_failure = session->failure();
        return false;
    }
    m_failure.clear();
    m_unmappedKeys.store(0);
    m_delivery->open(std::move(handler));
    try {
        m_thread = std::thread([session = session.get()] { session->run(); });
    } catch (const std::system_error& error) {
        m_delivery->close();
        m_failure = std::string("no thread for the capture: ") + error.what();
        return false;
    }
    m_session = std::move(session);
    // Returning before the server records would lose the first events.
    if (!m_session->waitUntilRecording(kStartTimeout)) {
        remove();
        m_failure = "the X server did not start recording";
        return false;
    }
    return true;
}

void X11InputCapture::setActive(bool active)
{
    if (active)
        m_gate.open(MonotonicClock().nowMs());
    else
        m_gate.close();
    if (m_session)
        m_session->wake();
}

void X11InputCapture::remove()
{
    if (!m_session)
        return;
    m_session->requestStop();
    m_thread.join();
    m_session.reset();
    m_delivery->close();
}

} // namespace vorlen
