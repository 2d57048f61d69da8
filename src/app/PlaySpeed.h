#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vorlen {

// The replay speed of `vorlen play --speed F` and of the window's setting `speed`: a decimal
// number from 0.1 to 10 (recorded times are divided by it); none for anything else.
inline constexpr double kMinPlaySpeed = 0.1;
inline constexpr double kMaxPlaySpeed = 10.0;
std::optional<double> parsePlaySpeed(std::string_view text);
// The shortest text parsePlaySpeed reads back as the same speed, to two decimals.
std::string playSpeedText(double speed);

} // namespace vorlen
