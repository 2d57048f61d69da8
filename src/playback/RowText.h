#pragma once
#include "app/LeadingInteger.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorlen {

// The "★" mark of a row is display only: playback compares the cell without it.
std::string withoutMarks(std::string_view cell);
// Splits a track coordinate list at every ","; an empty text gives no items.
std::vector<std::string> splitItems(std::string_view text);
// A track item's coordinate: the number after its prefix's length in bytes, whatever they are.
int32_t trackCoordinate(std::string_view item);

} // namespace vorlen
