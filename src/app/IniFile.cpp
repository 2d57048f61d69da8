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

} // namespace

IniFile IniFile::parse(std::string_view text)
{
    IniFile file;
    std::string section;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view raw = text.substr(start, end - start);
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        Line line{std::string(raw), {}, {}, {}};
        const std::string_view body = trim(raw);
        if (!body.empty() && body.front() == '[' && body.back() == ']') {
            section = std::string(trim(body.substr(1, body.size() - 2)));
            line.section = section;
        } else {
            line.section = section;
            const auto eq = body.find('=');
            if (eq != std::string_view::npos && body.front() != ';' && body.front() != '#') {
                line.key = std::string(trim(body.substr(0, eq)));
                line.value = std::string(trim(body.substr(eq + 1)));
            }
        }
        file.m_lines.push_back(std::move(line));
        start = end + 1;
    }
    return file;
}

std::string IniFile::serialize() const
{
    std::string out;
    for (const auto& line : m_lines) {
        out += line.text;
        out += "\r\n";
    }
    return out;
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const
{
    for (const auto& line : m_lines)
        if (!line.key.empty() && sameName(line.section, section) && sameName(line.key, key))
            return line.value;
    return std::nullopt;
}

void IniFile::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string text = std::string(key) + "=" + std::string(value);
    int lastInSection = -1;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        Line& line = m_lines[i];
        if (!sameName(line.section, section))
            continue;
        if (!line.key.empty() && sameName(line.key, key)) {
            line.text = text;
            line.value = std::string(value);
            return;
        }
        if (!trim(line.text).empty())
            lastInSection = static_cast<int>(i);
    }
    Line added{text, std::string(section), std::string(key), std::string(value)};
    if (lastInSection >= 0) {
        m_lines.insert(m_lines.begin() + lastInSection + 1, std::move(added));
        return;
    }
    m_lines.push_back({"[" + std::string(section) + "]", std::string(section), {}, {}});
    m_lines.push_back(std::move(added));
}

} // namespace vorlen
