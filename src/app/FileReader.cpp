#include "FileReader.h"

#include <algorithm>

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

Status FileReader::refuse(const std::string& why)
{
    m_file.close();
    m_open = false;
    return Status::failure("cannot read " + m_path + ": " + why);
}

Status FileReader::open(const std::string& path, FileKind kind)
{
    m_file.close();
    m_open = false;
    m_path = path;
    m_kind = kind;
    m_missing = false;
    if (path.empty())
        return Status::failure("no file given");
    // The type is taken from the opened file itself, so it cannot be swapped between the
    // check and the read.
    if (const std::string error = m_file.open(path, m_missing); !error.empty())
        return Status::failure("cannot open " + path + ": " + error);
    if (m_file.type() == FileType::Folder)
        return refuse("it is a folder, not a file");
    if (m_file.type() != FileType::Regular)
        return refuse("not a regular file (a pipe, device or socket)");
    if (m_file.size() > maxBytes(kind))
        return refuse("larger than the " + megabytes(maxBytes(kind)) + " " + kindName(kind) +
                      " may have");
    m_open = true;
    return Status::success();
}

Status FileReader::readAll(std::string& bytes)
{
    bytes.clear();
    if (m_open)
        bytes.reserve(size_t(m_file.size()));
    return readRest(bytes);
}

Status FileReader::readPrefix(size_t count, std::string& bytes)
{
    bytes.clear();
    return append(bytes, int64_t(count));
}

Status FileReader::readRest(std::string& bytes)
{
    return append(bytes, maxBytes(m_kind) + 1);
}

Status FileReader::append(std::string& bytes, int64_t count)
{
    if (!m_open) {
        bytes.clear();
        return Status::failure("cannot read " + m_path + ": not open");
    }
    const int64_t limit = maxBytes(m_kind);
    char buffer[65536];
    m_atEnd = false;
    for (int64_t left = count; left > 0;) {
        std::string error;
        const int64_t got =
            m_file.read(buffer, size_t(std::min<int64_t>(left, sizeof buffer)), error);
        if (got < 0) {
            bytes.clear();
            return refuse(error);
        }
        if (got == 0) {
            m_atEnd = true;
            break;
        }
        // The size checked at open may not be the size read: the file can grow meanwhile, and
        // some files (in /proc) report no size at all.
        if (int64_t(bytes.size()) + got > limit) {
            bytes.clear();
            bytes.shrink_to_fit();
            return refuse("grew larger than the " + megabytes(limit) + " " + kindName(m_kind) +
                          " may have");
        }
        bytes.append(buffer, size_t(got));
        left -= got;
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
