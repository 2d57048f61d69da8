#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vorlen {

// The unsigned little-endian number of `width` bytes (at most 4) at `at`; the caller has checked
// that they are there. Picture headers store their fields this way.
inline uint32_t littleEndian(std::string_view bytes, size_t at, size_t width)
{
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i)
        value |= uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

} // namespace vorlen
