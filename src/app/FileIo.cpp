#include "FileIo.h"

namespace vorlen {

Status writeFileAtomically(const std::string& path, std::string_view bytes,
                           std::optional<unsigned> exactMode)
{
    std::string error = replaceFile(path, bytes, exactMode);
    return error.empty() ? Status::success() : Status::failure(std::move(error));
}

} // namespace vorlen
