#pragma once
#include "EventTable.h"
#include "PointTimes.h"
#include "RowFormat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorlen {

// A Duration cell read once: a number of milliseconds, one of the two markers, or the name of
// a policy that replaces the wait.
struct DurationCell {
    int32_t ms = 0;       // the number the cell begins with (0 for the markers and names)
    bool pending = false; // "...": still being measured
    bool noWait = false;  // "-": the next row starts at once
    PolicyKind policy = PolicyKind::None;
};

// One rule per column: every reader of a row's cells takes its value from here.
namespace cellRule {
// Operation of a mouse row, without the user's marks; none for a text that names nothing.
std::optional<MouseOperation> operation(std::string_view cell);
// XData of a key row, without marks: press or release; none for any other number.
std::optional<KeyAction> keyAction(std::string_view cell);
// YData of a key row: the Windows virtual-key code, one byte wide.
int virtualKey(std::string_view cell);
DurationCell duration(std::string_view cell);
// Peer: the row index in the other list (-1: none).
int32_t peer(std::string_view cell);
// XData and YData of a point row.
int32_t coordinate(std::string_view cell);
// The hidden times of a track's points; empty when the cell holds no well-formed list.
PointTimes pointTimes(std::string_view cell);
} // namespace cellRule

// A mouse row parsed once. The track's item lists stay text: only a track player splits them.
struct MouseRowView {
    std::optional<MouseOperation> operation;
    DurationCell duration;
    int32_t x = 0;
    int32_t y = 0;
    std::string xText;
    std::string yText;
    int32_t peer = -1;
    std::string policy;
    std::string pointTimes;
    std::string window; // ColWindow, as stored (see WindowMark.h)

    static MouseRowView of(const EventTable::Row& cells);
};

// A keyboard row parsed once.
struct KeyRowView {
    std::optional<KeyAction> action;
    int virtualKey = 0;
    DurationCell duration;
    int32_t peer = -1;
    std::string policy;

    static KeyRowView of(const EventTable::Row& cells);
};

} // namespace vorlen
