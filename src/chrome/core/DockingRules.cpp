/*
 * Stateless geometry on outer frames: a side is chosen, then a left edge for it, while the
 * vertical rule reports its push so that the caller can shift neighbours the same way.
 */
#include "DockingRules.h"

#include <cstdlib>

namespace vorlen {

DockSide dockSide(const DockRect& main, const DockRect& window, bool labOpen)
{
    // With the lab closed, main left 100 and width 801, a window at 500 goes left and one at 501
    // right.
    const bool rightOfCentre = window.left - main.left - main.width / 2 > 0;
    return rightOfCentre && !labOpen ? DockSide::Right : DockSide::Left;
}

int dockedLeft(const DockRect& main, const DockRect& window, DockSide side)
{
    return side == DockSide::Right ? main.right() - kDockEdgeOverlap
                                   : main.left - window.width + kDockEdgeOverlap;
}

VerticalPush keepInVerticalRange(const DockRect& main, DockRect& window)
{
    // Touching edges count as in range.
    if (window.bottom() >= main.top) {
        if (window.top <= main.bottom())
            return VerticalPush::None;
        window.top = main.bottom() - kDockMinVerticalOverlap;
        return VerticalPush::Up;
    }
    window.top = main.top - window.height + kDockMinVerticalOverlap;
    return VerticalPush::Down;
}

bool snapsToMainTop(const DockRect& main, const DockRect& window)
{
    const int distance = std::abs(window.top - main.top);
    return distance > 0 && distance < kDockSnapDistance;
}

bool overlapVertically(const DockRect& a, const DockRect& b)
{
    // Strict comparisons let stacked windows touch without overlapping.
    return a.top < b.bottom() && b.top < a.bottom();
}

} // namespace vorlen
