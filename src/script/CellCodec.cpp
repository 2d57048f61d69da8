#include "CellCodec.h"
#include "platform/TextCodec.h"

namespace vorlen {

namespace {

constexpr size_t kMaxRememberedLength = 32;
constexpr size_t kMaxRemembered = 1024;

bool isAscii(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

const std::string& CellCodec::remembered(Cache& cache, std::string_view key,
                                         std::string (*convert)(std::string_view))
{
    const std::string text(key);
    if (auto found = cache.find(text); found != cache.end())
        return found->second;
    if (cache.size() >= kMaxRemembered)
        cache.clear();
    return cache.emplace(text, convert(key)).first->second;
}

std::string CellCodec::toUtf8(std::string cp936)
{
    if (isAscii(cp936))
        return cp936;
    if (cp936.size() > kMaxRememberedLength)
        return cp936ToUtf8(cp936);
    return remembered(m_toUtf8, cp936, cp936ToUtf8);
}

void CellCodec::appendCp936(std::string& out, std::string_view utf8)
{
    if (isAscii(utf8))
        out.append(utf8);
    else if (utf8.size() > kMaxRememberedLength)
        out.append(utf8ToCp936(utf8));
    else
        out.append(remembered(m_toCp936, utf8, utf8ToCp936));
}

} // namespace vorlen
