#include "Win32WindowQuery.h"
#include "WideText.h"

#include <windows.h>

namespace vorlen {

namespace {

// Longer class names do not exist (256 is the system's limit); longer titles are cut: they
// are compared, not shown.
constexpr int kClassChars = 256;
constexpr int kTitleChars = 1024;

std::optional<WindowInfo> describe(HWND window)
{
    RECT frame{};
    if (!window || !GetWindowRect(window, &frame))
        return std::nullopt;
    WindowInfo info;
    wchar_t className[kClassChars]{};
    const int classLength = GetClassNameW(window, className, kClassChars);
    info.windowClass = fromWide(std::wstring_view(className, classLength > 0 ? classLength : 0));
    wchar_t title[kTitleChars]{};
    const int titleLength = GetWindowTextW(window, title, kTitleChars);
    info.title = fromWide(std::wstring_view(title, titleLength > 0 ? titleLength : 0));
    info.x = frame.left;
    info.y = frame.top;
    info.width = frame.right - frame.left;
    info.height = frame.bottom - frame.top;
    return info;
}

BOOL CALLBACK collectWindow(HWND window, LPARAM windows)
{
    if (IsWindowVisible(window) && !IsIconic(window)) {
        if (auto info = describe(window))
            reinterpret_cast<std::vector<WindowInfo>*>(windows)->push_back(std::move(*info));
    }
    return TRUE;
}

} // namespace

std::optional<WindowInfo> Win32WindowQuery::windowAt(int x, int y)
{
    const HWND under = WindowFromPoint(POINT{x, y});
    if (!under)
        return std::nullopt;
    const HWND top = GetAncestor(under, GA_ROOT);
    // The desktop itself is no window to follow.
    if (!top || top == GetDesktopWindow() || top == GetShellWindow())
        return std::nullopt;
    return describe(top);
}

std::vector<WindowInfo> Win32WindowQuery::topLevelWindows()
{
    std::vector<WindowInfo> windows;
    EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

} // namespace vorlen
