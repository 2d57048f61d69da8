#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace vorlen {

// Where a text stops being valid in its character set, so a conversion can refuse it instead
// of writing '?' or U+FFFD in its place. Both return the offset of the first byte of the first
// sequence that is invalid or cut off at the end, or none when every byte is valid.

// UTF-8: overlong forms, surrogates and code points past U+10FFFF are invalid.
std::optional<size_t> firstInvalidUtf8(std::string_view bytes);
// GB18030, the superset of code page 936 the files are read with: one byte up to 0x7F, two
// bytes 81-FE then 40-7E or 80-FE, four bytes 81-FE 30-39 81-FE 30-39 that name a code point.
std::optional<size_t> firstInvalidGb18030(std::string_view bytes);

} // namespace vorlen
