#include "CharsetCheck.h"

namespace vorlen {

namespace {

constexpr unsigned char kUtf8ContinuationMask = 0xC0;
constexpr unsigned char kUtf8Continuation = 0x80;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// GB18030's four-byte forms count up from 81 30 81 30; these ranges of that count name the
// rest of the Basic Multilingual Plane and the supplementary planes, nothing else does.
constexpr long kLastBmpFourByteIndex = 39419;             // 84 31 A4 39
constexpr long kFirstSupplementaryFourByteIndex = 189000; // 90 30 81 30 = U+10000
constexpr long kLastSupplementaryFourByteIndex = 1237575; // E3 32 9A 35 = U+10FFFF

unsigned char at(std::string_view bytes, size_t i)
{
    return static_cast<unsigned char>(bytes[i]);
}

// The length of the valid UTF-8 sequence at `i`, or 0.
size_t utf8SequenceLength(std::string_view bytes, size_t i)
{
    const unsigned char lead = at(bytes, i);
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    char32_t code = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        smallest = 0x10000;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        const unsigned char next = at(bytes, i + k);
        if ((next & kUtf8ContinuationMask) != kUtf8Continuation)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    if (code < smallest || code > kLastCodePoint ||
        (code >= kFirstSurrogate && code <= kLastSurrogate))
        return 0;
    return length;
}

bool inRange(unsigned char byte, unsigned char low, unsigned char high)
{
    return byte >= low && byte <= high;
}

// The length of the valid GB18030 sequence at `i`, or 0.
size_t gb18030SequenceLength(std::string_view bytes, size_t i)
{
    const unsigned char lead = at(bytes, i);
    if (lead < 0x80)
        return 1;
    if (!inRange(lead, 0x81, 0xFE) || i + 1 >= bytes.size())
        return 0;
    const unsigned char second = at(bytes, i + 1);
    if (inRange(second, 0x40, 0x7E) || inRange(second, 0x80, 0xFE))
        return 2;
    if (!inRange(second, 0x30, 0x39) || i + 3 >= bytes.size())
        return 0;
    const unsigned char third = at(bytes, i + 2);
    const unsigned char fourth = at(bytes, i + 3);
    if (!inRange(third, 0x81, 0xFE) || !inRange(fourth, 0x30, 0x39))
        return 0;
    const long index =
        ((long(lead - 0x81) * 10 + (second - 0x30)) * 126 + (third - 0x81)) * 10 + (fourth - 0x30);
    const bool named =
        index <= kLastBmpFourByteIndex ||
        (index >= kFirstSupplementaryFourByteIndex && index <= kLastSupplementaryFourByteIndex);
    return named ? 4 : 0;
}

std::optional<size_t> firstInvalid(std::string_view bytes,
                                   size_t (*sequenceLength)(std::string_view, size_t))
{
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = sequenceLength(bytes, i);
        if (length == 0)
            return i;
        i += length;
    }
    return std::nullopt;
}

} // namespace

std::optional<size_t> firstInvalidUtf8(std::string_view bytes)
{
    return firstInvalid(bytes, utf8SequenceLength);
}

std::optional<size_t> firstInvalidGb18030(std::string_view bytes)
{
    return firstInvalid(bytes, gb18030SequenceLength);
}

} // namespace vorlen
