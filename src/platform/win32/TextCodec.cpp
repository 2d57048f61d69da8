#include "platform/TextCodec.h"
#include "WideText.h"

#include <windows.h>

namespace vorlen {

namespace {

constexpr UINT kGb18030 = 54936;
constexpr UINT kGbk = 936;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// GB18030 writes code page 936's own bytes for every character that code page has and a
// lossless four-byte form for the rest. A system without it (Wine, for one) uses 936, where
// a character outside the code page becomes "?".
UINT fileCodePage()
{
    static const UINT codePage = IsValidCodePage(kGb18030) ? kGb18030 : kGbk;
    return codePage;
}

// The length of the sequence at `i` by the encoding's structure: one byte below 0x80 (and the
// bytes no sequence starts with), four when the second byte is a digit, two otherwise.
size_t sequenceLength(std::string_view bytes, size_t i)
{
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x81 || lead == 0xFF || i + 1 >= bytes.size())
        return 1;
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    return second >= '0' && second <= '9' ? 4 : 2;
}

// One sequence as UTF-16, or nothing when it is not valid in the code page.
bool decodeStrict(UINT codePage, std::string_view bytes, std::wstring& out)
{
    const int size = static_cast<int>(bytes.size());
    const int length =
        MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (length <= 0)
        return false;
    const size_t at = out.size();
    out.resize(at + static_cast<size_t>(length));
    MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, out.data() + at,
                        length);
    return true;
}

} // namespace

std::string utf8ToCp936(std::string_view utf8)
{
    const std::wstring wide = toWide(utf8);
    if (wide.empty())
        return {};
    const UINT codePage = fileCodePage();
    // GB18030 takes no default character: it has a form for every character.
    const char* fallback = codePage == kGbk ? "?" : nullptr;
    const int size = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, fallback, nullptr);
    std::string bytes(static_cast<size_t>(length > 0 ? length : 0), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), size, bytes.data(), length, fallback, nullptr);
    return bytes;
}

std::string cp936ToUtf8(std::string_view bytes)
{
    const UINT codePage = fileCodePage();
    std::wstring wide;
    if (bytes.empty() || decodeStrict(codePage, bytes, wide))
        return fromWide(wide);
    // Some bytes are bad: decode sequence by sequence, and replace each bad byte on its own,
    // so that a good sequence right after a bad byte still reads as itself.
    std::string text;
    size_t i = 0;
    while (i < bytes.size()) {
        size_t length = sequenceLength(bytes, i);
        if (i + length > bytes.size())
            length = 1;
        wide.clear();
        if (decodeStrict(codePage, bytes.substr(i, length), wide)) {
            text += fromWide(wide);
            i += length;
        } else {
            text += kReplacement;
            ++i;
        }
    }
    return text;
}

} // namespace vorlen
