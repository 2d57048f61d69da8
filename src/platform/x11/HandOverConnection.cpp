#include "HandOverConnection.h"
#include "platform/SingleInstance.h"

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace vorlen {

HandOverConnection::HandOverConnection(int fd, AcceptCheck accepting, MessageHandler onMessage,
                                       QObject* parent)
    : QObject(parent), m_fd(fd), m_accepting(std::move(accepting)),
      m_onMessage(std::move(onMessage)), m_readable(fd, QSocketNotifier::Read)
{
    connect(&m_readable, &QSocketNotifier::activated, this, [this] { readAvailable(); });
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { finish(false); });
    m_deadline.start(kReadDeadlineMs);
}

HandOverConnection::~HandOverConnection()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void HandOverConnection::readAvailable()
{
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(m_fd, buffer, sizeof(buffer));
        if (got == 0) {
            finish(true);
            return;
        }
        if (got > 0) {
            m_message.append(buffer, static_cast<size_t>(got));
            if (m_message.size() > SingleInstance::kMaxMessageBytes) {
                finish(false);
                return;
            }
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            finish(false);
        return;
    }
}

void HandOverConnection::finish(bool taken)
{
    m_readable.setEnabled(false);
    m_deadline.stop();
    taken = taken && (!m_accepting || m_accepting(m_message));
    if (taken) {
        // One byte into an empty socket buffer: never blocks, and a peer gone already only
        // misses its answer.
        [[maybe_unused]] const ssize_t sent =
            ::send(m_fd, &SingleInstance::kTakenAnswer, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    ::close(m_fd);
    m_fd = -1;
    deleteLater();
    // The handler may ask the user (a nested event loop): the peer is answered before that,
    // and nothing of this object is touched after it.
    const MessageHandler onMessage = std::move(m_onMessage);
    const std::string message = std::move(m_message);
    if (taken && onMessage)
        onMessage(message);
}

} // namespace vorlen
