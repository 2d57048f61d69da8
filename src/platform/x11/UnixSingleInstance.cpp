#include "UnixSingleInstance.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace vorlen {

namespace {

// A message is a script path or nothing: anything longer is not ours.
constexpr size_t kMaxMessageBytes = 16 * 1024;
// A start that connected writes its message at once; a peer that stalls is dropped, so the
// window never waits on it for long.
constexpr int kReadDeadlineMs = 250;
constexpr int kAckWaitMs = 5000;
constexpr char kAck = '1';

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

// Abstract sockets have no file permissions: any local user could connect, so the peer's
// credentials decide.
bool peerIsThisUser(int fd)
{
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == getuid();
}

// Reads until the peer shuts its side, the limit or the deadline; false on any of the last two.
bool readMessage(int fd, std::string& message)
{
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kReadDeadlineMs);
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof(buffer));
        if (got == 0)
            return true;
        if (got > 0) {
            message.append(buffer, static_cast<size_t>(got));
            if (message.size() > kMaxMessageBytes)
                return false;
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        pollfd wait{fd, POLLIN, 0};
        if (left <= 0 || poll(&wait, 1, static_cast<int>(left)) <= 0)
            return false;
    }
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
    const int peer = accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (peer < 0)
        return;
    std::string message;
    const bool taken = peerIsThisUser(peer) && readMessage(peer, message);
    if (taken)
        (void)writeAll(peer, std::string(1, kAck));
    close(peer);
    if (taken && m_handler)
        m_handler(message);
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
    if (connect(fd, reinterpret_cast<const sockaddr*>(&guard.address), guard.size) == 0 &&
        writeAll(fd, message) && shutdown(fd, SHUT_WR) == 0) {
        // The holder answers once it has the whole message.
        pollfd wait{fd, POLLIN, 0};
        char ack = 0;
        delivered = poll(&wait, 1, kAckWaitMs) > 0 && read(fd, &ack, 1) == 1 && ack == kAck;
    }
    close(fd);
    return delivered;
}

} // namespace vorlen
