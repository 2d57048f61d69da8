#pragma once
#include <string>
#include <string_view>

namespace vorlen {

// Conversion between the program's UTF-8 and the code page 936 bytes of its files (iconv on
// POSIX systems).
// Writing uses GB18030, which gives code page 936's own bytes for every character that code
// page has and a lossless four-byte form for the rest, so no character becomes "?".
std::string utf8ToCp936(std::string_view utf8);
// Bytes that are not valid GB18030 become U+FFFD, one per bad byte; nothing is dropped silently.
std::string cp936ToUtf8(std::string_view bytes);

} // namespace vorlen
