#include "UnixSingleInstance.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace vorlen {

UnixSingleInstance::~UnixSingleInstance()
{
    if (m_fd >= 0)
        close(m_fd);
}

bool UnixSingleInstance::acquire(const std::string& name)
{
    if (m_fd >= 0)
        return true;
    const std::string key = "vorlen-" + name + "-" + std::to_string(getuid()) + "-" + m_scope;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Leading zero byte: abstract namespace, no file to clean up.
    const size_t length = std::min(key.size(), sizeof(address.sun_path) - 1);
    std::memcpy(address.sun_path + 1, key.data(), length);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return true; // without sockets we cannot tell; better to run than to refuse
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0) {
        close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

} // namespace vorlen
