#pragma once
#include <cstdint>
#include <string_view>

namespace vorlen {

// The decimal integer a text begins with (leading blanks and one sign allowed), 0 when
// there is none; saturates instead of overflowing.
long long leadingInteger(std::string_view text);
// The same, clamped to 32 bits (durations and coordinates the players use).
int32_t leadingInteger32(std::string_view text);

} // namespace vorlen
