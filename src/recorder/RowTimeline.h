#pragma once
#include <cstdint>

namespace vorlen {

class EventTable;

// The rows one recorder appends to its list follow each other in time: a row lasts until the
// next row starts, so the durations before any row add up to its time since the recording
// started, whatever kinds of row and flags lie between. Only the last row appended can be
// open ("..."); a row written with "-" starts at the same moment as the row after it.
class RowTimeline {
public:
    explicit RowTimeline(EventTable& list) : m_list(list) {}

    // `row`, appended at `t`, lasts until the next row (or the stop) closes it.
    void open(int row, int64_t t);
    // The open row, if any, gets the time from its start to `t`.
    void closeAt(int64_t t);
    // The row waiting for its duration, or -1.
    int openRow() const { return m_row; }
    // Before `row` (not the first) is removed: the row before it takes its time, so the rows
    // after it keep their times since the start. An open `row` reopens the row before it.
    void foldIntoPrevious(int row);

private:
    EventTable& m_list;
    int m_row = -1;
    int64_t m_start = 0;
};

} // namespace vorlen
