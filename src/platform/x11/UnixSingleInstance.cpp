#include "UnixSingleInstance.h"
#include "HandOverConnection.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace vorlen {

namespace {

// The wait of a later start for the holder's answer.
constexpr int kAckWaitMs = 5000;
// Later starts being read at once. More wait unaccepted in the socket's queue until one is
// done, so a flood of idle connections costs neither descriptors nor time, and a real start
// behind them is only later, not refused.
constexpr int kMaxPendingHandOvers = 16;

struct GuardAddress {
    sockaddr_un address{};
    socklen_t size = 0;
};

GuardAddress guardAddress(const std::string& name, const std::string& scope)
{
    const std::string key = "vorlen-" + name + "-" + std::to_string(getuid()) + "-" + scope;
    GuardAddress guard;
    guard.address.sun_family = AF_UNIX;
    // Leading zero byte: abstract namespace, no file to clean up.
    const size_t length = std::min(key.size(), sizeof(guard.address.sun_path) - 1);
    std::memcpy(guard.address.sun_path + 1, key.data(), length);
    guard.size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
    return guard;
}

// Abstract sockets have no file permissions: any local user could connect, or bind the name
// first, so the peer's credentials decide on both ends.
bool peerIsThisUser(int fd)
{
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == getuid();
}

bool writeAll(int fd, const std::string& bytes)
{
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

UnixSingleInstance::~UnixSingleInstance()
{
    delete m_notifier.data();
    if (m_fd >= 0)
        close(m_fd);
}

bool UnixSingleInstance::acquire(const std::string& name)
{
    if (m_fd >= 0)
        return true;
    const GuardAddress guard = guardAddress(name, m_scope);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return true; // without sockets we cannot tell; better to run than to refuse
    if (bind(fd, reinterpret_cast<const sockaddr*>(&guard.address), guard.size) != 0) {
        close(fd);
        return false;
    }
    listen(fd, 8);
    m_fd = fd;
    return true;
}

void UnixSingleInstance::setMessageHandler(MessageHandler handler)
{
    m_handler = std::move(handler);
    if (m_fd < 0 || m_notifier || !QCoreApplication::instance())
        return;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(m_notifier.data(), &QSocketNotifier::activated, m_notifier.data(),
                     [this] { acceptMessage(); });
}

void UnixSingleInstance::acceptMessage()
{
    QSocketNotifier* listening = m_notifier.data();
    const int pending = static_cast<int>(
        listening->findChildren<HandOverConnection*>(Qt::FindDirectChildrenOnly).size());
    if (pending >= kMaxPendingHandOvers) {
        listening->setEnabled(false); // each connection's end enables it again
        return;
    }
    const int peer = accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (peer < 0)
        return;
    if (!peerIsThisUser(peer)) {
        close(peer);
        return;
    }
    // A handler that asks the user runs an event loop of its own; a hand-over arriving then
    // is refused, not stacked on the open question. So is one the window cannot take now.
    auto* connection = new HandOverConnection(
        peer,
        [this](const std::string& message) {
            return !m_handling && (!m_check || m_check(message));
        },
        [this](const std::string& message) {
            if (!m_handler)
                return;
            m_handling = true;
            m_handler(message);
            m_handling = false;
        },
        listening);
    QObject::connect(connection, &QObject::destroyed, listening,
                     [listening] { listening->setEnabled(true); });
}

bool UnixSingleInstance::sendToHolder(const std::string& name, const std::string& message)
{
    if (message.size() > kMaxMessageBytes)
        return false;
    const GuardAddress guard = guardAddress(name, m_scope);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool delivered = false;
    // A name held by another user is a squatter's: it gets nothing, not even the path.
    if (connect(fd, reinterpret_cast<const sockaddr*>(&guard.address), guard.size) == 0 &&
        peerIsThisUser(fd) && writeAll(fd, message) && shutdown(fd, SHUT_WR) == 0) {
        // The holder answers once it has the whole message.
        pollfd wait{fd, POLLIN, 0};
        char ack = 0;
        delivered = poll(&wait, 1, kAckWaitMs) > 0 && read(fd, &ack, 1) == 1 && ack == kTakenAnswer;
    }
    close(fd);
    return delivered;
}

} // namespace vorlen
