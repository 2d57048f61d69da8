#include "ColorDelta.h"

namespace vorlen {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<ColorDelta> ColorDelta::parse(std::string_view hex) {
    if (hex.size() != 6)
        return std::nullopt;
    uint8_t channels[3];
    for (int i = 0; i < 3; ++i) {
        const int high = hexDigit(hex[2 * i]);
        const int low = hexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[i] = uint8_t(high * 16 + low);
    }
    return ColorDelta{channels[0], channels[1], channels[2]};
}

} // namespace vorlen
