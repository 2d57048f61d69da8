/*
 * Turns a window mark into one line of text and back. Writing escapes the class and title, so the
 * separators it adds are the only commas; reading can therefore split first and decode each field
 * afterwards. Reading is all or nothing: one bad field discards the whole mark.
 */
#include "WindowMark.h"
#include "HexBytes.h"

#include <charconv>
#include <vector>

namespace vorlen {

namespace {

constexpr char kSeparator = ',';
constexpr char kEscape = '%';
constexpr char kHexDigits[] = "0123456789ABCDEF";
// An offset a frame can have on any desktop; a larger one can only come from a garbled file.
constexpr int kOffsetLimit = 1 << 20;

// Explicit ASCII ranges keep the result independent of the locale. Writing and reading share this
// test, so a byte left unescaped by one is accepted by the other.
bool keptAsIs(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

void appendEncoded(std::string& out, std::string_view text)
{
    for (const char ch : text) {
        // Bytes from 0x80 up would be negative in a signed char and break the digit lookup below.
        const auto c = static_cast<unsigned char>(ch);
        if (keptAsIs(c)) {
            out.push_back(ch);
        } else {
            out.push_back(kEscape);
            // High half first: a comma, 0x2C, becomes "%2C", which decoded() turns back into 2 *
            // 16 + 12 = 44.
            out.push_back(kHexDigits[c >> 4]);
            out.push_back(kHexDigits[c & 0xF]);
        }
    }
}

std::optional<std::string> decoded(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (keptAsIs(c)) {
            out.push_back(text[i]);
            continue;
        }
        // Both digits must lie inside the text: in "%2" at i = 0, i + 2 equals the size and the
        // field is refused.
        if (text[i] != kEscape || i + 2 >= text.size())
            return std::nullopt;
        const int high = hexDigit(text[i + 1]);
        const int low = hexDigit(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return out;
}

std::optional<int> offset(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters such as "12px", and an overflowing number arrives
    // as an error. Both limits are exclusive, so 1048575 is the largest offset accepted.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        value <= -kOffsetLimit || value >= kOffsetLimit)
        return std::nullopt;
    return value;
}

std::vector<std::string_view> fieldsOf(std::string_view text)
{
    // Empty fields are kept, so "a,,3,4" yields four with an empty title. The views point into the
    // caller's text.
    std::vector<std::string_view> fields;
    size_t at = 0;
    while (true) {
        const size_t separator = text.find(kSeparator, at);
        if (separator == std::string_view::npos) {
            fields.push_back(text.substr(at));
            return fields;
        }
        fields.push_back(text.substr(at, separator - at));
        at = separator + 1;
    }
}

} // namespace

std::string formatWindowMark(const WindowMark& mark)
{
    std::string text;
    appendEncoded(text, mark.windowClass);
    text.push_back(kSeparator);
    appendEncoded(text, mark.title);
    text.push_back(kSeparator);
    text.append(std::to_string(mark.dx));
    text.push_back(kSeparator);
    text.append(std::to_string(mark.dy));
    return text;
}

std::optional<WindowMark> parseWindowMark(std::string_view text)
{
    const std::vector<std::string_view> fields = fieldsOf(text);
    if (text.empty() || fields.size() != 4)
        return std::nullopt;
    auto windowClass = decoded(fields[0]);
    auto title = decoded(fields[1]);
    const auto dx = offset(fields[2]);
    const auto dy = offset(fields[3]);
    if (!windowClass || !title || !dx || !dy)
        return std::nullopt;
    return WindowMark{std::move(*windowClass), std::move(*title), *dx, *dy};
}

} // namespace vorlen
