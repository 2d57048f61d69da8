/*
 * Parsed bytes become limits in red, green, blue order: "0A0500" allows 10, 5 and 0.
 */
#include "ColorDelta.h"
#include "app/HexBytes.h"

namespace vorlen {

std::optional<ColorDelta> ColorDelta::parse(std::string_view hex)
{
    uint8_t channels[3];
    if (!parseHexBytes(hex, channels, 3))
        return std::nullopt;
    return ColorDelta{channels[0], channels[1], channels[2]};
}

} // namespace vorlen
