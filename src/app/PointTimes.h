#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorlen {

// The recorded times of a track's points: milliseconds from the track's first move, one per
// point of its XData/YData, in the same order, non-decreasing. Kept in the hidden column
// ColPointTimes as decimals joined by ",", so a track replays at the pace it was recorded;
// a track without them (older files, hand-made rows) is replayed evenly over its duration.
using PointTimes = std::vector<int64_t>;

std::string formatPointTimes(const PointTimes& times);
// The times a cell holds, or none when the cell is empty or not a well-formed list (a
// non-number, a negative or decreasing time): a track then falls back to even spacing.
PointTimes parsePointTimes(std::string_view text);
// The times scaled from a track lasting `from` ms to one lasting `to` ms (an edited
// duration), rounded to the nearest millisecond and kept non-decreasing.
PointTimes scalePointTimes(const PointTimes& times, int64_t from, int64_t to);

} // namespace vorlen
