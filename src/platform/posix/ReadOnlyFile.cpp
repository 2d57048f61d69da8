#include "platform/ReadOnlyFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlen {

std::string ReadOnlyFile::open(const std::string& path, bool& missing)
{
    close();
    missing = false;
    // O_NONBLOCK: a FIFO without a writer would otherwise hold this thread in open() for good,
    // deaf to every stop request.
    m_fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (m_fd < 0) {
        const int error = errno;
        missing = error == ENOENT;
        return std::strerror(error);
    }
    struct stat info {};
    if (::fstat(m_fd, &info) != 0) {
        const int error = errno;
        close();
        return std::strerror(error);
    }
    m_type = S_ISREG(info.st_mode)   ? FileType::Regular
             : S_ISDIR(info.st_mode) ? FileType::Folder
                                     : FileType::Other;
    m_size = int64_t(info.st_size);
    // A regular file on a network or FUSE mount may honour O_NONBLOCK with EAGAIN; from here
    // on plain blocking reads are what we want.
    if (m_type == FileType::Regular)
        ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
    return {};
}

void ReadOnlyFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_type = FileType::Other;
    m_size = 0;
}

int64_t ReadOnlyFile::read(char* buffer, size_t capacity, std::string& error)
{
    for (;;) {
        const ssize_t got = ::read(m_fd, buffer, capacity);
        if (got >= 0)
            return got;
        if (errno != EINTR) {
            error = std::strerror(errno);
            return -1;
        }
    }
}

} // namespace vorlen
