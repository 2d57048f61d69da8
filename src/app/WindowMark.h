#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vorlen {

// The top-level window a mouse row was recorded over: its class (WM_CLASS's class part, or
// the Windows class name), its title, and the pointer's offset from the window frame's top
// left corner. Replay with "跟随窗口" finds the window again and puts the pointer at the same
// offset in its current frame.
struct WindowMark {
    std::string windowClass;
    std::string title;
    int dx = 0;
    int dy = 0;

    bool operator==(const WindowMark&) const = default;
};

// The hidden ColWindow cell and the payload after "@w=" in script files: the four fields
// joined by ",", class and title percent-encoded (every byte outside A-Z a-z 0-9 - . _ ~),
// so the text is plain ASCII and holds no separator, backslash, line break or tag.
std::string formatWindowMark(const WindowMark& mark);
// The mark a cell holds; none when the cell is empty or not well-formed (a bad escape, a
// field too many or too few, an offset that is no number or is out of range).
std::optional<WindowMark> parseWindowMark(std::string_view text);

} // namespace vorlen
