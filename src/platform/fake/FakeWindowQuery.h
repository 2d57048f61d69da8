#pragma once
#include "platform/WindowQuery.h"

#include <mutex>

namespace vorlen {

// A desktop of windows the test lays out, topmost first; windowAt finds the first one whose
// frame holds the point.
class FakeWindowQuery final : public WindowQuery {
public:
    std::optional<WindowInfo> windowAt(int x, int y) override
    {
        std::lock_guard lock(m_mutex);
        ++m_queries;
        for (const WindowInfo& window : m_windows) {
            if (x >= window.x && y >= window.y && x < window.x + window.width &&
                y < window.y + window.height)
                return window;
        }
        return std::nullopt;
    }
    std::vector<WindowInfo> topLevelWindows() override
    {
        std::lock_guard lock(m_mutex);
        ++m_queries;
        return m_windows;
    }
    void setWindows(std::vector<WindowInfo> windows)
    {
        std::lock_guard lock(m_mutex);
        m_windows = std::move(windows);
    }
    int queryCount() const
    {
        std::lock_guard lock(m_mutex);
        return m_queries;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<WindowInfo> m_windows;
    int m_queries = 0;
};

} // namespace vorlen
