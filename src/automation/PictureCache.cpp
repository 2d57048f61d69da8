#include "PictureCache.h"
#include "PictureDecoder.h"
#include "app/FileReader.h"

namespace vorlen {

PictureCache::FileStamp PictureCache::stampOf(const struct stat& info)
{
    FileStamp stamp;
    stamp.device = uint64_t(info.st_dev);
    stamp.inode = uint64_t(info.st_ino);
    stamp.size = int64_t(info.st_size);
    stamp.modifiedNs = int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changedNs = int64_t(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return stamp;
}

std::shared_ptr<const PixelImage> PictureCache::load(const std::string& path, Status& why)
{
    if (path.empty()) {
        why = Status::failure("no picture file given");
        return nullptr;
    }
    // Opening is cheap and never blocks; the stamp comes from the opened file, so the bytes
    // read below are those of the file the stamp describes.
    FileReader reader;
    why = reader.open(path, FileKind::Picture);
    if (!why)
        return nullptr;
    const FileStamp stamp = stampOf(reader.info());
    {
        std::lock_guard lock(m_mutex);
        auto found = m_entries.find(path);
        if (found != m_entries.end() && found->second.stamp == stamp) {
            found->second.lastUse = ++m_uses;
            return found->second.picture;
        }
    }
    // Read and decode outside the lock so other searches go on meanwhile.
    std::string bytes;
    why = reader.readAll(bytes);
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
