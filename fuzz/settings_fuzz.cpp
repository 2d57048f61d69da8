// Settings files of any content: the document is kept for the whole run and written back at
// every save, so setting one value must read back after a rewrite and leave every other value
// of the file as it was.
#include "FuzzCheck.h"
#include "app/IniFile.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using vorlen::fuzz::check;

namespace {

constexpr std::string_view kSection = "ALL";

std::string_view trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The section and key names the file's lines hold, as its reader sees them.
void namesIn(std::string_view text, std::vector<std::string>& sections,
             std::vector<std::string>& keys)
{
    sections.emplace_back(kSection);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = trim(text.substr(start, end - start));
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']')
            sections.emplace_back(trim(line.substr(1, line.size() - 2)));
        else if (const size_t eq = line.find('='); eq != std::string_view::npos)
            keys.emplace_back(trim(line.substr(0, eq)));
        start = end + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using vorlen::IniFile;
    if (size < 2)
        return 0;
    // The first byte picks the key written (one of the program's), the second the value's
    // length taken from the end of the input; the rest is the file.
    static const char* const kKeys[] = {"way", "colour", "skin", "mouse-move", "keyboard-all"};
    const std::string key = kKeys[data[0] % 5];
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    const size_t valueLength = std::min<size_t>(data[1] % 16, rest.size());
    std::string value(rest.substr(rest.size() - valueLength));
    const std::string_view text = rest.substr(0, rest.size() - valueLength);
    for (char& c : value)
        if (c == '\r' || c == '\n' || c == ' ' || c == '\t')
            c = '_';

    const IniFile before = IniFile::parse(text);
    IniFile after = IniFile::parse(before.serialize());
    after.setValue(kSection, key, value);
    const IniFile reread = IniFile::parse(after.serialize());
    check(reread.value(kSection, key) == value);
    std::vector<std::string> sections;
    std::vector<std::string> keys;
    namesIn(text, sections, keys);
    for (const std::string& section : sections)
        for (const std::string& other : keys)
            if (!(sameName(section, kSection) && sameName(other, key)))
                check(reread.value(section, other) == before.value(section, other));
    return 0;
}
