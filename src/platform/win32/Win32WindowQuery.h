#pragma once
#include "platform/WindowQuery.h"

namespace vorlen {

// Top-level windows on Windows: the root ancestor of the window under a point
// (WindowFromPoint, GetAncestor(GA_ROOT)), or every visible top-level window (EnumWindows,
// topmost first); the frame is GetWindowRect, the class GetClassNameW, the title
// GetWindowTextW. No state: every call asks the system afresh.
class Win32WindowQuery final : public WindowQuery {
public:
    std::optional<WindowInfo> windowAt(int x, int y) override;
    std::vector<WindowInfo> topLevelWindows() override;
};

} // namespace vorlen
