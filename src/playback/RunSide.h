#pragma once
#include "ListTimeline.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace vorlen {

class EventTable;

// What a run keeps for one of its two lists. The flags and positions are atomics read by the
// other side and by policy waits; PlaybackRun changes them only through setters that wake
// those waits.
struct RunSide {
    explicit RunSide(EventTable& list) : ownList(list), playedList(&list) {}

    // The list the run plays on this side.
    EventTable& ownList;
    // The list the row player plays from: ownList, or for a while the list a
    // row played alone came from.
    std::atomic<EventTable*> playedList;
    std::atomic<int32_t> playPosition{0};
    // The row of the other list this side's row waits for under "鼠键同步" (-1: none).
    std::atomic<int32_t> syncTarget{0};
    std::atomic<bool> rowDone{false};
    std::atomic<bool> passFinished{false};
    // The next step begins at row 0.
    std::atomic<bool> restartPending{false};
    // A row played alone, not by a list player.
    std::atomic<bool> singleItem{false};
    // Loop passes completed since the start.
    std::atomic<int64_t> passesDone{0};
    // When the side finished a loop pass, by pass parity: a side is never more than one pass
    // ahead of the other, so two slots keep both passes the rendezvous compares.
    std::array<std::atomic<int64_t>, 2> passEndUs{};
    // Only the side's own player uses it once the run has started.
    ListTimeline timeline;
};

} // namespace vorlen
