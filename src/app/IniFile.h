#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlen {

// A plain INI document kept line by line, so that sections, keys and comments we do not
// know survive a rewrite. Names compare without regard to ASCII case, as profile files do.
class IniFile {
public:
    static IniFile parse(std::string_view text);
    std::string serialize() const;

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    void setValue(std::string_view section, std::string_view key, std::string_view value);

private:
    struct Line {
        std::string text;
        std::string section; // the section the line belongs to
        std::string key;     // empty for headers, comments and blanks
        std::string value;
    };
    std::vector<Line> m_lines;
};

} // namespace vorlen
