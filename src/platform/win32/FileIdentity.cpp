#include "platform/FileIdentity.h"

#include <io.h>
#include <windows.h>

namespace vorlen {

namespace {

constexpr int64_t kNanosecondsPerTick = 100; // FILETIME counts 100 ns steps

int64_t nanoseconds(const FILETIME& time)
{
    const uint64_t ticks = (uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return int64_t(ticks) * kNanosecondsPerTick;
}

} // namespace

// The volume's serial number and the file index name the file. The change time comes from the
// file's basic information; where the file system keeps none, the last write stands for it.
std::optional<FileIdentity> fileIdentity(int fd)
{
    if (fd < 0)
        return std::nullopt;
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    BY_HANDLE_FILE_INFORMATION info{};
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle, &info))
        return std::nullopt;
    FileIdentity identity;
    identity.device = info.dwVolumeSerialNumber;
    identity.file = (uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    identity.size = int64_t((uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
    identity.modifiedNs = nanoseconds(info.ftLastWriteTime);
    FILE_BASIC_INFO basic{};
    identity.changedNs =
        GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof(basic)) &&
                basic.ChangeTime.QuadPart != 0
            ? basic.ChangeTime.QuadPart * kNanosecondsPerTick
            : identity.modifiedNs;
    return identity;
}

} // namespace vorlen
