#pragma once
#include <cstdint>

namespace vorlen {

// Where one list player stands on the replay's clock. A row ends at the previous row's end
// plus its recorded duration, counted from the last anchor, so the time spent injecting,
// selecting and waking up is absorbed by the next wait instead of adding up row after row.
// The list is anchored at the start of a run (both lists at the same instant) and again after
// every wait of unknown length. Times are microseconds of the waiter's clock; recorded times
// are milliseconds, divided by the replay speed. Used by one thread at a time.
class ListTimeline {
public:
    static constexpr double kNormalSpeed = 1.0;

    // Starts counting again from `nowUs`; recorded time restarts at 0.
    void anchor(int64_t nowUs, double speed);
    // When the row being played started (the previous row's end).
    int64_t rowStart() const { return at(0); }
    // The moment `offsetMs` of recorded time after the current row's start.
    int64_t at(int64_t offsetMs) const;
    // Ends the current row after `durationMs` (negative counts as 0) and returns its end.
    int64_t endRow(int64_t durationMs);

private:
    int64_t m_anchorUs = 0;
    int64_t m_recordedMs = 0; // recorded time from the anchor to the current row's start
    double m_speed = kNormalSpeed;
};

} // namespace vorlen
