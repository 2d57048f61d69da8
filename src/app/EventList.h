#pragma once
#include "EventTable.h"

#include <functional>

namespace vorlen {

// The row operations of one report list that keep its numbering right: Sequence is the row's
// position plus one, and the Peer cells of the partner list (row indexes into this list)
// follow every row that moves. A Peer that pointed at a removed row points at the row
// before it, the one that was current before the removed row was made. Cells that hold no
// plain number (typed by hand, or a Sequence no file stores) are left as they are. Loaders, which
// restore what a file says, and filters append or remove on the table itself.
class EventList {
public:
    EventList(EventTable& table, EventTable& partner);

    EventTable& table() { return m_table; }

    // Appends a whole row after the last one, as the recorder makes rows: its Sequence and
    // its Peer (the partner's last row, -1 for none) are filled in before `fill` adds the rest.
    int append(const std::function<void(int index, EventTable::Row& cells)>& fill);
    // Inserts `cells` at `at` (clamped to the rows there are) with its Sequence; its Peer is
    // kept.
    int insert(int at, EventTable::Row cells);
    void remove(int at);
    void move(int from, int to);

private:
    void renumberFrom(int first);
    // Rewrites every plain-number Peer cell of the partner through `map`.
    void remapPartnerPeers(const std::function<int(int)>& map);

    EventTable& m_table;
    EventTable& m_partner;
};

} // namespace vorlen
