#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlen {

// A plain INI document kept line by line, so that sections, keys and comments we do not
// know survive a rewrite. Names compare without regard to ASCII case, as profile files do.
// The text read stays one block and a line is a few offsets into it (a line written later
// gets a string of its own): a settings file of many megabytes parses about as fast as it
// is read.
class IniFile {
public:
    static IniFile parse(std::string_view text);
    std::string serialize() const;

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    void setValue(std::string_view section, std::string_view key, std::string_view value);

private:
    struct Line {
        uint32_t store = 0;   // 0: the text read; n: m_written[n - 1]
        uint32_t section = 0; // index into m_sections of the section the line belongs to
        uint64_t begin = 0;   // the line's text within its store
        uint32_t length = 0;
        // The key and the value, from the line's start; an empty key for headers, comments
        // and blanks.
        uint32_t keyBegin = 0;
        uint32_t keyLength = 0;
        uint32_t valueBegin = 0;
        uint32_t valueLength = 0;
    };
    std::string_view textOf(const Line& line) const;
    std::string_view keyOf(const Line& line) const;
    Line makeLine(uint32_t store, uint64_t begin, uint32_t length, uint32_t section) const;
    Line writtenLine(std::string text, uint32_t section);
    // Whether each section is named `name` (a file may repeat a header).
    std::vector<bool> sectionsNamed(std::string_view name) const;

    std::string m_read;
    std::vector<std::string> m_written;
    std::vector<std::string> m_sections{std::string()}; // 0: lines before the first header
    std::vector<Line> m_lines;
};

} // namespace vorlen
