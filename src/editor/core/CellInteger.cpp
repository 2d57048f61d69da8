#include "CellInteger.h"
#include "app/LeadingInteger.h"
#include "app/RowFormat.h"

#include <algorithm>
#include <limits>

namespace vorlen {

namespace {

// Maps the full-width forms of digits, "+", "-" and the ideographic space (what a Chinese
// input method types) to ASCII; everything else is copied as it is.
std::string foldFullWidth(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[i + k]); };
        if (i + 2 < text.size() && byte(0) == 0xEF && byte(1) == 0xBC) {
            const unsigned char third = byte(2);
            if (third >= 0x90 && third <= 0x99) { // U+FF10..U+FF19
                out.push_back(static_cast<char>('0' + (third - 0x90)));
                i += 3;
                continue;
            }
            if (third == 0x8B || third == 0x8D) { // U+FF0B, U+FF0D
                out.push_back(third == 0x8B ? '+' : '-');
                i += 3;
                continue;
            }
        }
        if (i + 2 < text.size() && byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) {
            out.push_back(' '); // U+3000
            i += 3;
            continue;
        }
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

long long cellInteger(std::string_view text)
{
    const std::string folded = foldFullWidth(text);
    size_t start = 0;
    while (start < folded.size() && isBlank(folded[start]))
        ++start;
    return leadingInteger(std::string_view(folded).substr(start));
}

int32_t cellInteger32(std::string_view text)
{
    const long long value = cellInteger(text);
    return static_cast<int32_t>(std::clamp<long long>(value, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
}

std::string normalisedDuration(std::string_view text)
{
    const long long value = cellInteger(text);
    return value == 0 ? std::string(kNoWait) : std::to_string(value);
}

} // namespace vorlen
