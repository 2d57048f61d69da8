#pragma once
#include "app/LeadingInteger.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorlen {

// Splits a track coordinate list at every ","; an empty text gives no items.
std::vector<std::string> splitItems(std::string_view text);
// A track item's coordinate: the number after its prefix's length in bytes, whatever they are.
int32_t trackCoordinate(std::string_view item);

} // namespace vorlen
