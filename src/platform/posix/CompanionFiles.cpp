#include "platform/CompanionFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace vorlen {

namespace {

std::filesystem::path executableFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

} // namespace

std::string companionPath(const std::string& name)
{
    const std::filesystem::path folder = executableFolder();
    if (folder.empty())
        return {};
    // The build tree first: there the companions sit beside the executable.
    for (const std::filesystem::path& candidate :
         {folder / name, folder / VORLEN_COMPANION_FOLDER / name}) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate.lexically_normal().string();
    }
    return {};
}

std::string execCompanion(const std::string& name, char** argv)
{
    const std::string path = companionPath(name);
    if (path.empty())
        return name + " is neither beside this program nor in " + VORLEN_COMPANION_FOLDER;
    execv(path.c_str(), argv);
    return "cannot start " + path + ": " + std::strerror(errno);
}

} // namespace vorlen
