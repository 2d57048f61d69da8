#pragma once
#include "platform/WindowQuery.h"

#include <mutex>

using Display = struct _XDisplay;

namespace vorlen {

// Top-level windows on X11, on a connection of its own. A client window is the one with
// WM_STATE (set by the window manager on what it manages); its frame is its ancestor among
// the root's children (the window manager's frame, or the client itself without one), so
// the offsets recorded and replayed count from the same corner. The class is WM_CLASS's class
// part, the title _NET_WM_NAME (UTF-8), else WM_NAME. A window that goes away meanwhile is
// skipped: errors are caught for every query.
class X11WindowQuery final : public WindowQuery {
public:
    X11WindowQuery();
    ~X11WindowQuery() override;
    X11WindowQuery(const X11WindowQuery&) = delete;
    X11WindowQuery& operator=(const X11WindowQuery&) = delete;

    std::optional<WindowInfo> windowAt(int x, int y) override;
    std::vector<WindowInfo> topLevelWindows() override;

private:
    bool connected();
    // The client inside a root child (or the child itself); 0 when it holds none.
    unsigned long clientOf(unsigned long window);
    bool hasState(unsigned long window);
    // The root child that holds `window`; 0 when it is gone.
    unsigned long frameOf(unsigned long window);
    std::optional<WindowInfo> describe(unsigned long client, unsigned long frame);
    std::string titleOf(unsigned long client);
    std::vector<unsigned long> windowList(unsigned long property);

    std::mutex m_mutex;
    bool m_tried = false;
    Display* m_display = nullptr;
    unsigned long m_root = 0;
    unsigned long m_wmState = 0;
    unsigned long m_clientListStacking = 0;
    unsigned long m_clientList = 0;
    unsigned long m_netWmName = 0;
    unsigned long m_utf8String = 0;
};

} // namespace vorlen
