#include "platform/ReadOnlyFile.h"
#include "WideText.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

namespace vorlen {

std::string ReadOnlyFile::open(const std::string& path, bool& missing)
{
    close();
    missing = false;
    const std::wstring widePath = toWide(path);
    m_fd = _wopen(widePath.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (m_fd < 0) {
        const int error = errno;
        // Windows will not open a folder as a file; say what it is rather than "denied".
        const DWORD attributes = GetFileAttributesW(widePath.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            m_type = FileType::Folder;
            return {};
        }
        missing = error == ENOENT;
        return std::strerror(error);
    }
    struct _stat64 info {};
    if (_fstat64(m_fd, &info) != 0) {
        const int error = errno;
        close();
        return std::strerror(error);
    }
    m_type = (info.st_mode & _S_IFMT) == _S_IFREG   ? FileType::Regular
             : (info.st_mode & _S_IFMT) == _S_IFDIR ? FileType::Folder
                                                    : FileType::Other;
    m_size = int64_t(info.st_size);
    return {};
}

void ReadOnlyFile::close()
{
    if (m_fd >= 0)
        _close(m_fd);
    m_fd = -1;
    m_type = FileType::Other;
    m_size = 0;
}

int64_t ReadOnlyFile::read(char* buffer, size_t capacity, std::string& error)
{
    const int got = _read(m_fd, buffer, unsigned(capacity > INT_MAX ? INT_MAX : capacity));
    if (got < 0)
        error = std::strerror(errno);
    return got;
}

} // namespace vorlen
