#include "IniFile.h"

#include <algorithm>

namespace vorlen {

namespace {

std::string_view trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool sameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// The section name of a header line "[name]", or nothing.
std::optional<std::string_view> headerName(std::string_view line)
{
    const std::string_view body = trim(line);
    if (body.empty() || body.front() != '[' || body.back() != ']')
        return std::nullopt;
    return trim(body.substr(1, body.size() - 2));
}

} // namespace

std::string_view IniFile::textOf(const Line& line) const
{
    const std::string& store = line.store == 0 ? m_read : m_written[line.store - 1];
    return std::string_view(store).substr(line.begin, line.length);
}

std::string_view IniFile::keyOf(const Line& line) const
{
    return textOf(line).substr(line.keyBegin, line.keyLength);
}

IniFile::Line IniFile::makeLine(uint32_t store, uint64_t begin, uint32_t length,
                                uint32_t section) const
{
    Line line{store, section, begin, length};
    const std::string_view whole = textOf(line);
    const std::string_view body = trim(whole);
    const auto eq = body.find('=');
    if (body.empty() || eq == std::string_view::npos || body.front() == ';' ||
        body.front() == '#' || headerName(whole))
        return line;
    const std::string_view key = trim(body.substr(0, eq));
    const std::string_view value = trim(body.substr(eq + 1));
    // An empty piece from trim() points nowhere: its offset stays 0.
    const auto offset = [&](std::string_view piece) {
        return piece.empty() ? 0u : uint32_t(piece.data() - whole.data());
    };
    line.keyBegin = offset(key);
    line.keyLength = uint32_t(key.size());
    line.valueBegin = offset(value);
    line.valueLength = uint32_t(value.size());
    return line;
}

IniFile::Line IniFile::writtenLine(std::string text, uint32_t section)
{
    const auto length = uint32_t(text.size());
    m_written.push_back(std::move(text));
    return makeLine(uint32_t(m_written.size()), 0, length, section);
}

IniFile IniFile::parse(std::string_view text)
{
    IniFile file;
    file.m_read = std::string(text);
    const std::string_view read(file.m_read);
    file.m_lines.reserve(size_t(std::count(read.begin(), read.end(), '\n')) + 1);
    uint32_t section = 0;
    size_t start = 0;
    while (start < read.size()) {
        size_t end = read.find('\n', start);
        if (end == std::string_view::npos)
            end = read.size();
        std::string_view raw = read.substr(start, end - start);
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        if (const auto name = headerName(raw)) {
            file.m_sections.emplace_back(*name);
            section = uint32_t(file.m_sections.size() - 1);
        }
        file.m_lines.push_back(file.makeLine(0, start, uint32_t(raw.size()), section));
        start = end + 1;
    }
    return file;
}

std::string IniFile::serialize() const
{
    size_t size = 0;
    for (const auto& line : m_lines)
        size += line.length + 2;
    std::string out;
    out.reserve(size);
    for (const auto& line : m_lines) {
        out += textOf(line);
        out += "\r\n";
    }
    return out;
}

std::vector<bool> IniFile::sectionsNamed(std::string_view name) const
{
    std::vector<bool> named(m_sections.size());
    for (size_t i = 0; i < m_sections.size(); ++i)
        named[i] = sameName(m_sections[i], name);
    return named;
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const
{
    const std::vector<bool> named = sectionsNamed(section);
    for (const auto& line : m_lines)
        if (line.keyLength > 0 && named[line.section] && sameName(keyOf(line), key))
            return std::string(textOf(line).substr(line.valueBegin, line.valueLength));
    return std::nullopt;
}

void IniFile::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    std::string text = std::string(key) + "=" + std::string(value);
    const std::vector<bool> named = sectionsNamed(section);
    int lastInSection = -1;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        if (!named[line.section])
            continue;
        if (line.keyLength > 0 && sameName(keyOf(line), key)) {
            m_lines[i] = writtenLine(std::move(text), line.section);
            return;
        }
        if (!trim(textOf(line)).empty())
            lastInSection = static_cast<int>(i);
    }
    if (lastInSection >= 0) {
        const uint32_t at = m_lines[size_t(lastInSection)].section;
        Line added = writtenLine(std::move(text), at);
        m_lines.insert(m_lines.begin() + lastInSection + 1, added);
        return;
    }
    m_sections.emplace_back(section);
    const auto added = uint32_t(m_sections.size() - 1);
    Line header = writtenLine("[" + std::string(section) + "]", added);
    m_lines.push_back(header);
    m_lines.push_back(writtenLine(std::move(text), added));
}

} // namespace vorlen
