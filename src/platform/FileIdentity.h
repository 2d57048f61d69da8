#pragma once
#include <cstdint>
#include <optional>

namespace vorlen {

// What tells one version of a file from another without reading it: which file it is (device
// and file number), its size, and when its bytes and its metadata last changed. A file
// replaced by a rename or rewritten in place gets a different identity.
struct FileIdentity {
    uint64_t device = 0;
    uint64_t file = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;
    int64_t changedNs = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of the file open as descriptor `fd` (fstat on POSIX systems); nothing when the
// system cannot tell.
std::optional<FileIdentity> fileIdentity(int fd);

} // namespace vorlen
