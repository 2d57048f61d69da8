#pragma once
#include "platform/DesktopOrigin.h"

namespace vorlen {

// Where a picture was found: its top-left corner, (-1, -1) when it was not. On a desktop that
// reaches left of and above (0, 0) a picture can lie at negative positions; only the exact
// place (-1, -1) reads as not found, as scripts have always been told.
struct PicturePoint {
    int x = -1;
    int y = -1;

    bool found() const { return x != -1 || y != -1; }
    // A place found in a grab's pixels, as a desktop position.
    PicturePoint onDesktop(DesktopOrigin origin) const
    {
        return found() ? PicturePoint{origin.desktopX(x), origin.desktopY(y)} : PicturePoint{};
    }
    friend bool operator==(const PicturePoint&, const PicturePoint&) = default;
};

} // namespace vorlen
