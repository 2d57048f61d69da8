#include "WindowTagger.h"
#include "app/EventTable.h"
#include "app/ListColumns.h"
#include "platform/WindowQuery.h"

namespace vorlen {

std::optional<WindowMark> WindowTagger::markAt(int x, int y) const
{
    if (!m_windows)
        return std::nullopt;
    const std::optional<WindowInfo> window = m_windows->windowAt(x, y);
    if (!window)
        return std::nullopt;
    return WindowMark{window->windowClass, window->title, x - window->x, y - window->y};
}

void WindowTagger::tag(EventTable& list, int row, int x, int y) const
{
    if (list.columnCount() <= ColWindow)
        return;
    if (const auto mark = markAt(x, y))
        list.setText(row, ColWindow, formatWindowMark(*mark));
}

} // namespace vorlen
