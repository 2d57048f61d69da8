#pragma once
#include "FileIdentity.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace vorlen {

// What an opened path is, as far as reading it goes.
enum class FileType { Regular, Folder, Other };

// A file opened for reading the way the program reads what it is given: opening never waits
// (a FIFO without a writer is opened, not waited for), links are followed, and what the path
// is comes from the open file itself, so it cannot be swapped between the check and the read.
// Once a regular file is open, reads block as usual.
class ReadOnlyFile {
public:
    ReadOnlyFile() = default;
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ~ReadOnlyFile() { close(); }

    // The empty string when `path` is open, else the system's reason; `missing` tells
    // whether the reason is that nothing is at the path.
    std::string open(const std::string& path, bool& missing);
    void close();

    FileType type() const { return m_type; }
    int64_t size() const { return m_size; }
    // Up to `capacity` bytes: the count read, 0 at the end, or -1 with `error` set.
    int64_t read(char* buffer, size_t capacity, std::string& error);
    std::optional<FileIdentity> identity() const { return fileIdentity(m_fd); }

private:
    int m_fd = -1;
    FileType m_type = FileType::Other;
    int64_t m_size = 0;
};

} // namespace vorlen
