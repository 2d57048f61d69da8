#pragma once
#include "automation/PicturePoint.h"
#include "automation/PixelImage.h"

#include <algorithm>
#include <cstdlib>

namespace vorlen::test {

// The matcher written the obvious way, as the yardstick for the fast one: every place in
// scan order, every pixel counted.
inline PicturePoint referenceFind(const PixelImage& screen, int x1, int y1, int x2, int y2,
                                  const PixelImage& picture, int dr, int dg, int db,
                                  double similarity)
{
    x1 = std::clamp(x1, 0, screen.width);
    x2 = std::clamp(x2, 0, screen.width);
    y1 = std::clamp(y1, 0, screen.height);
    y2 = std::clamp(y2, 0, screen.height);
    const int n = picture.width * picture.height;
    for (int y = y1; y + picture.height <= y2; ++y)
        for (int x = x1; x + picture.width <= x2; ++x) {
            int matched = 0;
            for (int py = 0; py < picture.height; ++py)
                for (int px = 0; px < picture.width; ++px) {
                    const uint32_t s = screen.at(x + px, y + py);
                    const uint32_t p = picture.at(px, py);
                    matched += std::abs(int(s >> 16 & 255) - int(p >> 16 & 255)) <= dr &&
                               std::abs(int(s >> 8 & 255) - int(p >> 8 & 255)) <= dg &&
                               std::abs(int(s & 255) - int(p & 255)) <= db;
                }
            if (double(matched) >= similarity * n - 1e-9 * n)
                return {x, y};
        }
    return {};
}

} // namespace vorlen::test
