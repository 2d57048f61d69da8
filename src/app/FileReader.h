#pragma once
#include "Status.h"
#include "platform/ReadOnlyFile.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vorlen {

// What a file is read as; each kind has its own size limit.
enum class FileKind { Script, Picture, Settings };

// The one way the program reads a file it is given. Opening never blocks (a FIFO or a device
// is opened without waiting for a writer, then refused); links are followed; anything but a
// regular file is refused, and so is a file larger than its kind allows, before any byte of
// it is read. Every refusal is one line naming the path.
class FileReader {
public:
    // Generous for real files, yet small enough that a mistyped path cannot fill the memory:
    // a script of about a million rows, a 32-bit picture of 64 million pixels, and a settings
    // file far beyond the few dozen lines it needs.
    static constexpr int64_t kMaxScriptBytes = 256ll * 1024 * 1024;
    static constexpr int64_t kMaxPictureBytes = 256ll * 1024 * 1024;
    static constexpr int64_t kMaxSettingsBytes = 64ll * 1024 * 1024;
    static int64_t maxBytes(FileKind kind);

    FileReader() = default;
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // Opens the file and checks what it is. `missing()` tells afterwards whether it failed
    // only because nothing is at the path.
    Status open(const std::string& path, FileKind kind);
    bool missing() const { return m_missing; }
    // Which version of which file is open (after a successful open; nothing otherwise).
    std::optional<FileIdentity> identity() const { return m_file.identity(); }
    // Reads the opened file whole; a file that grows past its limit while read is refused too.
    Status readAll(std::string& bytes);
    // Reads at most `count` bytes from the start, so a file can be judged before it is read
    // whole; then readRest appends the rest of it.
    Status readPrefix(size_t count, std::string& bytes);
    Status readRest(std::string& bytes);
    // True when the last read stopped at the end of the file.
    bool atEnd() const { return m_atEnd; }

private:
    Status refuse(const std::string& why);
    // Appends up to `count` more bytes to `bytes`, within the kind's limit.
    Status append(std::string& bytes, int64_t count);

    ReadOnlyFile m_file;
    bool m_open = false;
    std::string m_path;
    FileKind m_kind = FileKind::Script;
    bool m_missing = false;
    bool m_atEnd = false;
};

// Opens and reads a whole file of the given kind.
Status readWholeFile(const std::string& path, FileKind kind, std::string& bytes);

} // namespace vorlen
