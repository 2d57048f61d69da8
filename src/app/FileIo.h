#pragma once
#include "FileReader.h"
#include "Status.h"
#include "platform/FileReplace.h"

#include <optional>
#include <string>
#include <string_view>

namespace vorlen {

// Saves `bytes` as the file at `path` by replacing it whole (replaceFile): a failure leaves
// the old file as it was; a save that worked but broke a hard link succeeds with a notice. With
// `exactMode`, the file gets exactly that mode whether it existed or not.
Status writeFileAtomically(const std::string& path, std::string_view bytes,
                           std::optional<unsigned> exactMode = std::nullopt);

} // namespace vorlen
