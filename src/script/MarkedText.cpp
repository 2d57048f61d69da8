#include "MarkedText.h"

#include <climits>
#include <cstdint>
#include <cstring>

namespace vorlen {

namespace {

bool isLeadByte(unsigned char byte)
{
    return byte >= 0x81;
}

std::string_view searchable(std::string_view text)
{
    return text.size() > static_cast<size_t>(INT_MAX) ? text.substr(0, INT_MAX) : text;
}

} // namespace

// Runs of eight ASCII bytes are eight characters, which makes the usual texts quick.
size_t nextCharacterStart(std::string_view text, size_t from, size_t at)
{
    constexpr uint64_t kHighBits = 0x8080808080808080ULL;
    while (from < at) {
        uint64_t word = 0;
        if (at - from >= sizeof word) {
            std::memcpy(&word, text.data() + from, sizeof word);
            if ((word & kHighBits) == 0) {
                from += sizeof word;
                continue;
            }
        }
        from += isLeadByte(static_cast<unsigned char>(text[from])) ? 2 : 1;
    }
    return from;
}

int findText(std::string_view fullText, std::string_view pattern, int start)
{
    const std::string_view text = searchable(fullText);
    if (text.empty() || pattern.empty())
        return -1;
    const size_t begin = start < 1 ? 0 : static_cast<size_t>(start) - 1;
    if (begin > text.size() || pattern.size() > text.size() - begin)
        return -1;
    const size_t last = text.size() - pattern.size();
    const char first = pattern.front();
    // The character scan only moves forward: trial positions increase, so one pass from the
    // first byte serves every candidate and the search stays linear.
    size_t boundary = 0;
    size_t at = begin;
    while (at <= last) {
        const void* hit = std::memchr(text.data() + at, first, last - at + 1);
        if (!hit)
            return -1;
        at = static_cast<size_t>(static_cast<const char*>(hit) - text.data());
        if (std::memcmp(text.data() + at, pattern.data(), pattern.size()) == 0) {
            boundary = nextCharacterStart(text, boundary, at);
            if (boundary == at)
                return static_cast<int>(at) + 1;
        }
        ++at;
    }
    return -1;
}

std::string midText(std::string_view fullText, int start, int length)
{
    const std::string_view text = searchable(fullText);
    const long long size = static_cast<long long>(text.size());
    if (start < 1 || start > size)
        return {};
    const long long available = size - start + 1;
    const long long count = length > available ? available : length;
    if (count < 1)
        return {};
    return std::string(text.substr(static_cast<size_t>(start) - 1, static_cast<size_t>(count)));
}

std::string textBetween(std::string_view text, std::string_view left, std::string_view right,
                        int& position)
{
    const int leftAt = findText(text, left, position);
    if (leftAt == -1) {
        position = 0;
        return {};
    }
    const long long valueStart =
        static_cast<long long>(leftAt) + static_cast<long long>(left.size());
    if (valueStart > INT_MAX) {
        position = 0;
        return {};
    }
    const int s = static_cast<int>(valueStart);
    const int rightAt = findText(text, right, s);
    if (rightAt == -1) {
        position = 0;
        return {};
    }
    const long long after = static_cast<long long>(rightAt) + static_cast<long long>(right.size());
    position = after > INT_MAX ? INT_MAX : static_cast<int>(after);
    return midText(text, s, rightAt - s);
}

std::string textBetween(std::string_view text, std::string_view left, std::string_view right)
{
    int position = 0;
    return textBetween(text, left, right, position);
}

} // namespace vorlen
