#include "PictureCache.h"
#include "PictureDecoder.h"
#include "app/FileIo.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace vorlen {

namespace {

// Far beyond any picture worth searching for; keeps a mistyped path to a huge file from
// being read into memory ten times a second.
constexpr int64_t kMaxFileBytes = 256ll * 1024 * 1024;

} // namespace

Status PictureCache::stampOf(const std::string& path, FileStamp& stamp)
{
    struct stat info {};
    if (path.empty())
        return Status::failure("no picture file given");
    if (::stat(path.c_str(), &info) != 0)
        return Status::failure("cannot read " + path + ": " + std::strerror(errno));
    // Devices and pipes could block or never end.
    if (!S_ISREG(info.st_mode))
        return Status::failure("cannot read " + path + ": not a regular file");
    if (info.st_size > kMaxFileBytes)
        return Status::failure("cannot read " + path + ": the file is too large");
    stamp.device = uint64_t(info.st_dev);
    stamp.inode = uint64_t(info.st_ino);
    stamp.size = int64_t(info.st_size);
    stamp.modifiedNs = int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changedNs = int64_t(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return Status::success();
}

std::shared_ptr<const PixelImage> PictureCache::load(const std::string& path, Status& why)
{
    FileStamp stamp;
    why = stampOf(path, stamp);
    if (!why)
        return nullptr;
    {
        std::lock_guard lock(m_mutex);
        auto found = m_entries.find(path);
        if (found != m_entries.end() && found->second.stamp == stamp) {
            found->second.lastUse = ++m_uses;
            return found->second.picture;
        }
    }
    // Read and decode outside the lock so other searches go on meanwhile. The stamp was
    // taken before reading: a file changing under us is read again at the next call.
    std::string bytes;
    why = readWholeFile(path, bytes);
    if (!why)
        return nullptr;
    auto picture = std::make_shared<PixelImage>();
    why = decodePicture(bytes, *picture);
    if (!why) {
        why = Status::failure("cannot decode " + path + ": " + why.message);
        return nullptr;
    }
    store(path, Entry{stamp, picture, 0});
    return picture;
}

void PictureCache::store(const std::string& path, Entry entry)
{
    std::lock_guard lock(m_mutex);
    if (m_entries.size() >= kMaxEntries && !m_entries.count(path)) {
        auto oldest = m_entries.begin();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (it->second.lastUse < oldest->second.lastUse)
                oldest = it;
        m_entries.erase(oldest);
    }
    entry.lastUse = ++m_uses;
    m_entries[path] = std::move(entry);
}

} // namespace vorlen
