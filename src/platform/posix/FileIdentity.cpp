#include "platform/FileIdentity.h"

#include <sys/stat.h>

namespace vorlen {

std::optional<FileIdentity> fileIdentity(int fd)
{
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0)
        return std::nullopt;
    FileIdentity identity;
    identity.device = uint64_t(info.st_dev);
    identity.file = uint64_t(info.st_ino);
    identity.size = int64_t(info.st_size);
    identity.modifiedNs = int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    identity.changedNs = int64_t(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return identity;
}

} // namespace vorlen
