#include "PlaySpeed.h"

#include <charconv>
#include <cmath>

namespace vorlen {

std::optional<double> parsePlaySpeed(std::string_view text)
{
    double speed = 0;
    const char* end = text.data() + text.size();
    // The whole text must be one plain decimal: no blanks, no exponent, nothing after it;
    // "inf" and "nan" parse but are no speed.
    const auto [last, error] = std::from_chars(text.data(), end, speed, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || last != end || !std::isfinite(speed))
        return std::nullopt;
    if (speed < kMinPlaySpeed || speed > kMaxPlaySpeed)
        return std::nullopt;
    return speed;
}

std::string playSpeedText(double speed)
{
    // to_chars, unlike printf, writes a point whatever the locale.
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, speed, std::chars_format::fixed, 2);
    std::string shown(text, written.ptr);
    // "1.50" reads as well as "1.5"; "2.00" as "2".
    while (shown.back() == '0')
        shown.pop_back();
    if (shown.back() == '.')
        shown.pop_back();
    return shown;
}

} // namespace vorlen
