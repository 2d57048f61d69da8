#pragma once
#include "platform/DesktopOrigin.h"

#include <algorithm>

namespace vorlen {

// The screen area a search covers: x1..x2 and y1..y2, the right and bottom edges excluded.
// Callers give it in desktop positions; a search turns it into grab pixels with inFrame.
struct SearchRect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    int width() const { return std::max(0, x2 - x1); }
    int height() const { return std::max(0, y2 - y1); }
    // The whole desktop, held by a grab of that size whose top-left pixel is at `origin`.
    static SearchRect desktop(DesktopOrigin origin, int width, int height)
    {
        return {origin.x, origin.y, origin.x + width, origin.y + height};
    }
    // The same area in the pixels of a grab whose top-left pixel is at `origin`.
    SearchRect inFrame(DesktopOrigin origin) const
    {
        return {origin.frameX(x1), origin.frameY(y1), origin.frameX(x2), origin.frameY(y2)};
    }
    // The part of the rectangle that lies on a screen of the given size.
    SearchRect clampedTo(int screenWidth, int screenHeight) const
    {
        return {std::clamp(x1, 0, screenWidth), std::clamp(y1, 0, screenHeight),
                std::clamp(x2, 0, screenWidth), std::clamp(y2, 0, screenHeight)};
    }
};

} // namespace vorlen
