#pragma once
#include "DockRect.h"

namespace vorlen {

// The single rules of docking a tool window to the main window; DockingLayout combines them.

// Docked windows reach one pixel into the main window's edge, so no gap shows between frames.
inline constexpr int kDockEdgeOverlap = 1;
// A window pushed back into the main window's vertical range overlaps it by this much.
inline constexpr int kDockMinVerticalOverlap = 10;
// Tops closer than this to the main window's top snap to it.
inline constexpr int kDockSnapDistance = 20;

enum class DockSide { Left, Right };
enum class VerticalPush { None, Up, Down };

// The side a window belongs to: right when its left edge lies right of the main window's
// centre line and no lab is open, left otherwise.
DockSide dockSide(const DockRect& main, const DockRect& window, bool labOpen);
// The left edge that docks the window on that side of the main window.
int dockedLeft(const DockRect& main, const DockRect& window, DockSide side);
// Moves a window that lies wholly above or below the main window back so that they overlap by
// kDockMinVerticalOverlap; says which way it was pushed.
VerticalPush keepInVerticalRange(const DockRect& main, DockRect& window);
// True when the window's top is 1 to kDockSnapDistance - 1 pixels off the main window's top.
bool snapsToMainTop(const DockRect& main, const DockRect& window);
// True when the two rectangles share rows of pixels (touching is not overlapping).
bool overlapVertically(const DockRect& a, const DockRect& b);

} // namespace vorlen
