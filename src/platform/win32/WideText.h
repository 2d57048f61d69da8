#pragma once
#include <string>
#include <string_view>

namespace vorlen {

// UTF-8, the program's own text, to and from the UTF-16 that the wide Windows calls take.
// Invalid input turns into replacement characters rather than failing.
std::wstring toWide(std::string_view utf8);
std::string fromWide(std::wstring_view utf16);

} // namespace vorlen
