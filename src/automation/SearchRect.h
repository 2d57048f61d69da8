#pragma once
#include <algorithm>

namespace vorlen {

// The screen area a search covers: x1..x2 and y1..y2, the right and bottom edges excluded.
struct SearchRect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    int width() const { return std::max(0, x2 - x1); }
    int height() const { return std::max(0, y2 - y1); }
    // The part of the rectangle that lies on a screen of the given size.
    SearchRect clampedTo(int screenWidth, int screenHeight) const
    {
        return {std::clamp(x1, 0, screenWidth), std::clamp(y1, 0, screenHeight),
                std::clamp(x2, 0, screenWidth), std::clamp(y2, 0, screenHeight)};
    }
};

} // namespace vorlen
