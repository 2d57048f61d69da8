#include "EventList.h"
#include "RowView.h"

#include <algorithm>
#include <optional>
#include <string>

namespace vorlen {

EventList::EventList(EventTable& table, EventTable& partner) : m_table(table), m_partner(partner) {}

int EventList::append(const std::function<void(int, EventTable::Row&)>& fill)
{
    const std::string peer = std::to_string(m_partner.rowCount() - 1);
    return m_table.appendRow([&](int index, EventTable::Row& cells) {
        cells[ColSequence] = std::to_string(index + 1);
        cells[ColPeer] = peer;
        fill(index, cells);
    });
}

int EventList::insert(int at, EventTable::Row cells)
{
    at = std::clamp(at, 0, m_table.rowCount());
    cells.resize(static_cast<size_t>(m_table.columnCount()));
    cells[ColSequence] = std::to_string(at + 1);
    const int index = m_table.insertRow(at, std::move(cells));
    renumberFrom(index);
    remapPartnerPeers([index](int peer) { return peer >= index ? peer + 1 : peer; });
    return index;
}

void EventList::remove(int at)
{
    if (at < 0 || at >= m_table.rowCount())
        return;
    m_table.removeRow(at);
    renumberFrom(at);
    // A row that followed the removed one now follows the row before it.
    remapPartnerPeers([at](int peer) { return peer >= at ? peer - 1 : peer; });
}

void EventList::move(int from, int to)
{
    const int count = m_table.rowCount();
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    m_table.moveRow(from, to);
    renumberFrom(std::min(from, to));
    remapPartnerPeers([from, to](int peer) {
        if (peer == from)
            return to;
        if (from < to && peer > from && peer <= to)
            return peer - 1;
        if (to < from && peer >= to && peer < from)
            return peer + 1;
        return peer;
    });
}

namespace {

// The number a cell holds when it is written the way this program writes numbers.
std::optional<int32_t> plainNumber(const std::string& cell)
{
    const int32_t number = cellRule::peer(cell);
    if (cell != std::to_string(number))
        return std::nullopt;
    return number;
}

} // namespace

void EventList::renumberFrom(int first)
{
    m_table.rewriteColumn(ColSequence, first,
                          [](int row, const std::string& cell) -> std::optional<std::string> {
                              std::string number = std::to_string(row + 1);
                              if (!plainNumber(cell) || cell == number)
                                  return std::nullopt; // a loaded row has none
                              return number;
                          });
}

void EventList::remapPartnerPeers(const std::function<int(int)>& map)
{
    m_partner.rewriteColumn(ColPeer, 0,
                            [&](int, const std::string& cell) -> std::optional<std::string> {
                                const std::optional<int32_t> peer = plainNumber(cell);
                                if (!peer || *peer < 0)
                                    return std::nullopt;
                                const int mapped = map(*peer);
                                if (mapped == *peer)
                                    return std::nullopt;
                                return std::to_string(mapped);
                            });
}

} // namespace vorlen
