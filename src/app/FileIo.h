#pragma once
#include "Status.h"

#include <string>
#include <string_view>

namespace vorlen {

// Writes the whole file to a temporary file in the same folder and renames it over the
// target, so a failed or interrupted write never destroys the previous file.
Status writeFileAtomically(const std::string& path, std::string_view bytes);
// Reads the whole file; fails with a one-line reason when it is missing or unreadable.
Status readWholeFile(const std::string& path, std::string& bytes);

} // namespace vorlen
