#include "FileReader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace vorlen {

namespace {

const char* kindName(FileKind kind)
{
    switch (kind) {
    case FileKind::Script:
        return "a script";
    case FileKind::Picture:
        return "a picture";
    case FileKind::Settings:
        return "a settings file";
    }
    return "a file";
}

std::string megabytes(int64_t bytes)
{
    return std::to_string(bytes / (1024 * 1024)) + " MB";
}

} // namespace

int64_t FileReader::maxBytes(FileKind kind)
{
    switch (kind) {
    case FileKind::Script:
        return kMaxScriptBytes;
    case FileKind::Picture:
        return kMaxPictureBytes;
    case FileKind::Settings:
        return kMaxSettingsBytes;
    }
    return 0;
}

FileReader::~FileReader()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Status FileReader::refuse(const std::string& why)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    return Status::failure("cannot read " + m_path + ": " + why);
}

Status FileReader::open(const std::string& path, FileKind kind)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_path = path;
    m_kind = kind;
    m_missing = false;
    if (path.empty())
        return Status::failure("no file given");
    // O_NONBLOCK: a FIFO without a writer would otherwise hold this thread in open() for good,
    // deaf to every stop request. The type is then taken from the descriptor itself, so the
    // file cannot be swapped between the check and the read.
    m_fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (m_fd < 0) {
        const int error = errno;
        m_missing = error == ENOENT;
        return Status::failure("cannot open " + path + ": " + std::strerror(error));
    }
    if (::fstat(m_fd, &m_info) != 0)
        return refuse(std::strerror(errno));
    if (S_ISDIR(m_info.st_mode))
        return refuse("it is a folder, not a file");
    if (!S_ISREG(m_info.st_mode))
        return refuse("not a regular file (a pipe, device or socket)");
    if (m_info.st_size > maxBytes(kind))
        return refuse("larger than the " + megabytes(maxBytes(kind)) + " " + kindName(kind) +
                      " may have");
    // A regular file on a network or FUSE mount may honour O_NONBLOCK with EAGAIN; from here
    // on plain blocking reads are what we want.
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
    return Status::success();
}

Status FileReader::readAll(std::string& bytes)
{
    bytes.clear();
    if (m_fd < 0)
        return Status::failure("cannot read " + m_path + ": not open");
    const int64_t limit = maxBytes(m_kind);
    bytes.reserve(size_t(m_info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            bytes.clear();
            return refuse(std::strerror(error));
        }
        if (got == 0)
            break;
        // The size checked at open may not be the size read: the file can grow meanwhile, and
        // some files (in /proc) report no size at all.
        if (int64_t(bytes.size()) + got > limit) {
            bytes.clear();
            bytes.shrink_to_fit();
            return refuse("grew larger than the " + megabytes(limit) + " " + kindName(m_kind) +
                          " may have");
        }
        bytes.append(buffer, size_t(got));
    }
    return Status::success();
}

Status readWholeFile(const std::string& path, FileKind kind, std::string& bytes)
{
    bytes.clear();
    FileReader reader;
    Status opened = reader.open(path, kind);
    if (!opened)
        return opened;
    return reader.readAll(bytes);
}

} // namespace vorlen
