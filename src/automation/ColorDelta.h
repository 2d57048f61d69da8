#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace vorlen {

// How far each channel of a screen pixel may stray from the picture's and still match.
struct ColorDelta {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;

    // Reads "RRGGBB" (six hex digits, either case); nothing else is accepted.
    static std::optional<ColorDelta> parse(std::string_view hex);
    bool isZero() const { return red == 0 && green == 0 && blue == 0; }
    // The three limits laid out as a pixel, 0x00RRGGBB.
    uint32_t packed() const { return uint32_t(red) << 16 | uint32_t(green) << 8 | blue; }
};

} // namespace vorlen
