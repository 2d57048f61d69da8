#pragma once
#include <string>
#include <vector>

namespace vorlen {

// Column indexes of the mouse, keyboard and policy lists.
enum Column : int {
    ColDuration = 0,
    ColOccurredAt = 1,
    ColOperation = 2,
    ColSequence = 3,
    ColXData = 4,
    ColYData = 5,
    ColPeer = 6,
    ColPolicy = 7,
    // Mouse lists only, never shown: the times of a track's points (see PointTimes.h).
    ColPointTimes = 8,
    // Mouse lists only, never shown: the window a button row or a track's first point was
    // recorded over (see WindowMark.h).
    ColWindow = 9,
};

// `subList` keeps the source row index in column 6 and the policy in column 7.
inline constexpr int kSubColParent = 6;
inline constexpr int kSubColPolicy = 7;

struct ColumnSpec {
    std::string header;
    int width = 0; // 0 hides the column
};

enum class ListKind { Mouse, Keyboard, Sub, PolicyMouse, PolicyKeyboard };

// The control name the list is known by in messages and tests.
const char* controlName(ListKind kind);
std::vector<ColumnSpec> columnsFor(ListKind kind);

} // namespace vorlen
