#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vorlen {

// The value of one hex digit (either case), or -1 for any other character.
int hexDigit(char c);

// Reads exactly `count` bytes from 2 × count hex digits (either case). False, with `out`
// unspecified, when the text has another length or a non-hex character.
bool parseHexBytes(std::string_view hex, uint8_t* out, size_t count);

} // namespace vorlen
