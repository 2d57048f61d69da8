#include "PictureCache.h"
#include "PictureDecoder.h"
#include "app/FileReader.h"

namespace vorlen {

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
    const std::optional<FileIdentity> identity = reader.identity();
    if (!identity) {
        why = Status::failure("cannot read " + path + ": its identity is unknown");
        return nullptr;
    }
    const FileIdentity& stamp = *identity;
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
