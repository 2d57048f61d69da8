#pragma once

namespace vorlen {

// Where a grab's top-left pixel lies on the desktop. Scripts, policies and the overlay speak
// desktop positions; grabbed frames are indexed from their own top-left pixel. The X root
// window starts at (0, 0); a Windows virtual screen starts left of or above the primary
// monitor when another monitor lies there, so its origin can be negative.
struct DesktopOrigin {
    int x = 0;
    int y = 0;

    int desktopX(int frameX) const { return frameX + x; }
    int desktopY(int frameY) const { return frameY + y; }
    int frameX(int desktopX) const { return desktopX - x; }
    int frameY(int desktopY) const { return desktopY - y; }
    friend bool operator==(const DesktopOrigin&, const DesktopOrigin&) = default;
};

} // namespace vorlen
