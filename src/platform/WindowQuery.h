#pragma once
#include <optional>
#include <string>
#include <vector>

namespace vorlen {

// A top-level window as the user sees it: its class (X11: the class part of WM_CLASS;
// Windows: the class name), its title (UTF-8) and its frame, decorations included, in
// screen pixels.
struct WindowInfo {
    std::string windowClass;
    std::string title;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Reads the desktop's top-level windows. Each call is answered from the desktop as it is
// now (a few round trips on X11), so it belongs on a thread that may wait that long: the
// recorder's event loop or a player's worker, never a capture callback. Safe to call from
// several threads at once.
class WindowQuery {
public:
    virtual ~WindowQuery() = default;
    // The top-level window whose frame holds the screen point; none over the bare desktop.
    virtual std::optional<WindowInfo> windowAt(int x, int y) = 0;
    // Every top-level window the user can see, topmost first where the desktop tells.
    virtual std::vector<WindowInfo> topLevelWindows() = 0;
};

} // namespace vorlen
