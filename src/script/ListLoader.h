#pragma once
#include "CellCodec.h"

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlen {

class EventTable;
class StopToken;

// Turns one part of a script text into rows of one list: one row per line, appended whole,
// in file order, yielding once per row so that the window stays usable during long loads
// (a load with no window to serve turns that off: every yield is a timer wake-up).
class ListLoader {
public:
    // `rowLoaded` (may be empty) is called after every appended row, from the loading thread.
    ListLoader(std::string part, EventTable& target, std::function<void()> rowLoaded = {});
    // The lines point into the loader's own copy of the part.
    ListLoader(const ListLoader&) = delete;
    ListLoader& operator=(const ListLoader&) = delete;

    // The number of rows the part gives.
    int lineCount() const { return static_cast<int>(m_lines.size()); }
    void setYieldPerRow(bool yield) { m_yieldPerRow = yield; }

    // Appends the rows until done or until `stop` is requested. Sets `done` (may be null) to
    // true after the last row, never when stopped early. Returns true when every row arrived.
    bool run(const StopToken& stop, std::atomic<bool>* done);

private:
    std::string m_part;
    std::vector<std::string_view> m_lines;
    EventTable& m_target;
    std::function<void()> m_rowLoaded;
    CellCodec m_cells;
    bool m_yieldPerRow = true;
};

} // namespace vorlen
