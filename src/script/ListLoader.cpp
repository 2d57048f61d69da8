#include "ListLoader.h"
#include "ScriptText.h"
#include "app/Delay.h"
#include "app/EventTable.h"
#include "app/StopToken.h"

namespace vorlen {

ListLoader::ListLoader(std::string part, EventTable& target, std::function<void()> rowLoaded)
    : m_part(std::move(part)), m_lines(splitPartLines(m_part)), m_target(target),
      m_rowLoaded(std::move(rowLoaded))
{
}

bool ListLoader::run(const StopToken& stop, std::atomic<bool>* done)
{
    const int columns = m_target.columnCount();
    for (const std::string_view line : m_lines) {
        if (stop.stopRequested())
            return false;
        EventTable::Row row = parseScriptRecord(line, columns, m_cells);
        m_target.appendRow([&row](int, EventTable::Row& cells) { cells = std::move(row); });
        if (m_rowLoaded)
            m_rowLoaded();
        if (m_yieldPerRow && !programDelay(1, DelayUnit::Microsecond, &stop))
            return false;
    }
    if (done)
        done->store(true, std::memory_order_release);
    return true;
}

} // namespace vorlen
