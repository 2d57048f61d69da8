#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vorlen {

// The integer a cell's text begins with, as the lists read numbers typed by the user:
// full-width digits, signs and blanks count as their ASCII forms, leading white space is
// skipped, one optional sign, then decimal digits up to the first other character. No
// digits give 0; values beyond 64 bits saturate.
long long cellInteger(std::string_view text);

// The same rule for Peer cells, which hold row indexes (saturated to 32 bits).
int32_t cellInteger32(std::string_view text);

// The text a Duration cell is written back with after an in-place edit: its integer value
// in decimal, or the no-wait marker "-" for 0.
std::string normalisedDuration(std::string_view text);

} // namespace vorlen
