#include "FileIo.h"

namespace vorlen {

Status writeFileAtomically(const std::string& path, std::string_view bytes,
                           std::optional<unsigned> exactMode)
{
    std::string notice;
    std::string error = replaceFile(path, bytes, exactMode, &notice);
    if (!error.empty())
        return Status::failure(std::move(error));
    return notice.empty() ? Status::success() : Status::successWithNotice(std::move(notice));
}

} // namespace vorlen
