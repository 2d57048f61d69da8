#include "HeldInputChannel.h"

#include <QLoggingCategory>

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcHeldInput, "vorlen.platform", QtWarningMsg)

namespace vorlen {

namespace {

// A full socket means the guard has fallen far behind; waiting a little for it is better than
// losing a record, but a stuck guard must not stall playback.
constexpr int kFullSocketWaitMs = 100;

} // namespace

void HeldInputChannel::report(const HeldInputChange& change)
{
    if (m_broken.load() || m_socket < 0)
        return;
    const HeldInputRecord record = encodeHeldInput(change);
    bool waited = false;
    for (;;) {
        // MSG_NOSIGNAL: a guard that is gone shows here as an error, not as SIGPIPE.
        const ssize_t sent =
            ::send(m_socket, record.data(), record.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent == static_cast<ssize_t>(record.size()))
            return;
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && !waited) {
            pollfd writable{m_socket, POLLOUT, 0};
            ::poll(&writable, 1, kFullSocketWaitMs);
            waited = true;
            continue;
        }
        break;
    }
    // A lost or torn record would leave the guard with a wrong picture: stop telling it.
    m_broken = true;
    qCWarning(lcHeldInput) << "held-input guard unreachable; input held when this process is "
                              "killed will stay down";
}

void HeldInputChannel::close()
{
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
}

} // namespace vorlen
