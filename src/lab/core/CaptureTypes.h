#pragma once
#include <algorithm>

namespace vorlen {

// A rectangle by its four edges in X screen pixels, as the capture overlay keeps it: right
// and bottom may be smaller than left and top while an edge is pulled across.
struct Edges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static Edges spanned(int x1, int y1, int x2, int y2)
    {
        return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    // The strict inside test the overlay uses for its panels.
    bool strictlyContains(int x, int y) const
    {
        return left < x && x < right && top < y && y < bottom;
    }
    bool operator==(const Edges&) const = default;
};

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// What the pointer is over: outside, inside, one of the eight handles (the 3×3 grid without
// its centre), or one of the two panels. None until the first hit test after a reset.
enum class HitZone {
    None,
    Outside,
    Inside,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Toolbar,
    Menu,
};

inline bool isHandle(HitZone zone)
{
    return zone >= HitZone::Top && zone <= HitZone::BottomRight;
}

// Draw a new selection, adjust one of its handles, or drag it whole.
enum class CaptureMode { None, Draw, Adjust, Drag };

} // namespace vorlen
