#pragma once
#include "app/WindowMark.h"

#include <optional>

namespace vorlen {

class EventTable;
class WindowQuery;

// Marks a recorded row with the top-level window under its point (see WindowMark). Asked on
// the recorder's event loop when a button row or a track's first point is written, never by
// the capture's delivery: the query makes round trips to the desktop, and the capture keeps
// receiving events meanwhile. Without a query (a desktop that cannot tell) rows stay unmarked.
class WindowTagger {
public:
    explicit WindowTagger(WindowQuery* windows) : m_windows(windows) {}

    // The window at the screen point and the point's offset in its frame; none over the bare
    // desktop or a window the query cannot describe.
    std::optional<WindowMark> markAt(int x, int y) const;
    // Writes the mark of (x, y) into the row's ColWindow cell, when the list has that column.
    void tag(EventTable& list, int row, int x, int y) const;

private:
    WindowQuery* m_windows;
};

} // namespace vorlen
