#include "HeldInputChannel.h"

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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
    markBroken();
}

void HeldInputChannel::checkReachable()
{
    if (m_broken.load() || m_socket < 0)
        return;
    pollfd peer{m_socket, 0, 0};
    if (::poll(&peer, 1, 0) > 0 && (peer.revents & (POLLHUP | POLLERR)))
        markBroken();
}

void HeldInputChannel::markBroken()
{
    if (!m_broken.exchange(true) && m_onBroken)
        m_onBroken();
}

void HeldInputChannel::close()
{
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
}

} // namespace vorlen
