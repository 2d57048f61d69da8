#pragma once

namespace vorlen {

// Where a picture was found: its top-left corner on the screen, (-1, -1) when it was not.
struct PicturePoint {
    int x = -1;
    int y = -1;

    bool found() const { return x >= 0; }
    friend bool operator==(const PicturePoint&, const PicturePoint&) = default;
};

} // namespace vorlen
