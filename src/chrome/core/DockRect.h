#pragma once

namespace vorlen {

// A window's outer rectangle (frame included) in screen pixels. right and bottom lie just
// past the last pixel, so a window at bottom b and one at top b touch without overlapping.
struct DockRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const DockRect&) const = default;
};

} // namespace vorlen
