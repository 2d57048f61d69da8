#pragma once
#include "PixelImage.h"
#include "app/Status.h"
#include "platform/FileIdentity.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace vorlen {

// Decoded picture files, kept by path and decoded again only when the file changes (size,
// modification time or identity). Safe for several threads at once.
class PictureCache {
public:
    // Returns null when the file cannot be read or decoded, with the reason in `why`.
    std::shared_ptr<const PixelImage> load(const std::string& path, Status& why);

private:
    struct Entry {
        FileIdentity stamp;
        std::shared_ptr<const PixelImage> picture;
        uint64_t lastUse = 0;
    };
    static constexpr size_t kMaxEntries = 64;

    void store(const std::string& path, Entry entry);

    std::mutex m_mutex;
    std::unordered_map<std::string, Entry> m_entries;
    uint64_t m_uses = 0;
};

} // namespace vorlen
