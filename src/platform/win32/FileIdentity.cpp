#include "platform/FileIdentity.h"

#include <io.h>
#include <windows.h>

namespace vorlen {

namespace {

constexpr int64_t kNanosecondsPerTick = 100; // FILETIME counts 100 ns steps
// Ticks from 1601 (FILETIME's start) to 1970: counted from 1970, as on POSIX systems, the
// nanoseconds fit 64 bits until 2262 where counted from 1601 they overflow today.
constexpr int64_t kTicksTo1970 = 116444736000000000;

int64_t nanosecondsSince1970(int64_t ticks)
{
    return (ticks - kTicksTo1970) * kNanosecondsPerTick;
}

int64_t nanoseconds(const FILETIME& time)
{
    return nanosecondsSince1970(
        int64_t((uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime));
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
            ? nanosecondsSince1970(basic.ChangeTime.QuadPart)
            : identity.modifiedNs;
    return identity;
}

} // namespace vorlen
