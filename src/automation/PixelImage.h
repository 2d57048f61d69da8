#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorlen {

// A decoded picture: width × height pixels 0x00RRGGBB, rows packed without gaps.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

} // namespace vorlen
