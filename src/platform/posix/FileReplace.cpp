#include "platform/FileReplace.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlen {

namespace {

constexpr int kMaxLinkHops = 40; // as the kernel allows
constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

// Every step returns why it failed, or an empty string when it succeeded.
std::string failure(const std::string& what, const std::string& path, int error)
{
    return what + " " + path + ": " + std::strerror(error);
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a save replaces: `path` itself, or the end of the chain of links it starts. A link
// to nowhere names the file the save creates.
std::string resolveLinks(const std::string& path, std::string& target)
{
    target = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0)
            return errno == ENOENT ? std::string() : failure("cannot save", path, errno);
        if (!S_ISLNK(info.st_mode))
            return {};
        std::string link(size_t(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length < 0)
            return failure("cannot save", path, errno);
        link.resize(size_t(length));
        target = link.front() == '/' ? link : folderOf(target) + "/" + link;
    }
    return failure("cannot save", path, ELOOP);
}

// Root may write any file: a file without a write bit is read-only for us too.
std::string checkWritable(const std::string& path, const std::string& target,
                          const struct stat& info)
{
    if (!S_ISREG(info.st_mode))
        return "cannot save " + path + ": not a regular file";
    if ((info.st_mode & kAnyWrite) == 0)
        return "cannot save " + path + ": the file is read-only";
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return failure("cannot save", path, errno);
    return {};
}

// Removes the temporary files of saves whose process is gone. A save still running in another
// process keeps its file: it would otherwise fail at its rename.
void removeLeftovers(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.substr(0, kSaveTempPrefix.size()) != kSaveTempPrefix)
            continue;
        const std::string rest(name.substr(kSaveTempPrefix.size()));
        char* end = nullptr;
        const long pid = std::strtol(rest.c_str(), &end, 10);
        if (pid <= 0 || *end != '.')
            continue;
        if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// Creates a new temporary file in `folder` with the final mode from the first moment, so the
// bytes of a private script are never readable by others, not even before the rename.
int createTemporary(const std::string& folder, mode_t mode, std::string& temp)
{
    for (int attempt = 0; attempt < kSaveTempNameAttempts; ++attempt) {
        temp = folder + "/" + saveTempName(static_cast<unsigned long>(::getpid()));
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

std::string writeAll(int fd, std::string_view bytes, const std::string& path)
{
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return failure("cannot write", path, errno);
        }
        data += written;
        left -= size_t(written);
    }
    return {};
}

// A file with other hard links is one file under several names: a rename would leave the
// others showing the old bytes. Once the whole new content is safely on disk beside it, the
// file itself is rewritten; if that fails, the copy beside it takes its place by the rename
// after all, so nothing is lost, and the notice says the link was broken.
std::string rewriteInPlace(const std::string& target, std::string_view bytes,
                           const std::string& path)
{
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return failure("cannot write", path, errno);
    std::string error = writeAll(fd, bytes, path);
    if (error.empty() && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        error = failure("cannot write", path, errno);
    if (error.empty() && ::fsync(fd) != 0)
        error = failure("cannot write", path, errno);
    if (::close(fd) != 0 && error.empty())
        error = failure("cannot write", path, errno);
    return error;
}

// While the file itself is rewritten, the complete copy beside it is the only whole one: it
// moves to a name the next save's clean-up leaves alone, so a save killed mid-rewrite leaves
// the new content for the user to find.
std::string keepAside(const std::string& folder, const std::string& temp)
{
    const std::string name = temp.substr(folder.size() + 1 + kSaveTempPrefix.size());
    std::string kept = folder + "/" + std::string(kSaveKeptPrefix) + name;
    if (::link(temp.c_str(), kept.c_str()) != 0)
        return {};
    ::unlink(temp.c_str());
    return kept;
}

void syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::string replaceFile(const std::string& path, std::string_view bytes,
                        std::optional<unsigned> exactMode, std::string* notice)
{
    const bool forced = exactMode.has_value();
    std::string target;
    if (std::string error = resolveLinks(path, target); !error.empty())
        return error;
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (exists) {
        if (std::string error = checkWritable(path, target, info); !error.empty())
            return error;
    }
    const std::string folder = folderOf(target);
    removeLeftovers(folder);
    // A new file gets what the umask leaves of 0666, as any program's new file does.
    const mode_t mode = forced   ? static_cast<mode_t>(*exactMode) & kPermissionBits
                        : exists ? (info.st_mode & kPermissionBits)
                                 : 0666;
    std::string temp;
    const int fd = createTemporary(folder, exists || forced ? mode & 0777 : mode, temp);
    if (fd < 0)
        return failure("cannot create a temporary file beside", path, errno);
    if (forced) {
        ::fchmod(fd, mode);
    } else if (exists) {
        // The umask may have taken bits away; the old file's owner matters when root saves
        // a user's file, and only root can give it back, so a refusal is no failure.
        [[maybe_unused]] const bool ownerKept = ::fchown(fd, info.st_uid, info.st_gid) == 0;
        ::fchmod(fd, mode);
    }
    std::string error = writeAll(fd, bytes, path);
    // Only after fsync are the new bytes on the disk; renaming before would risk an empty
    // file after a power cut.
    if (error.empty() && ::fsync(fd) != 0)
        error = failure("cannot write", path, errno);
    if (::close(fd) != 0 && error.empty())
        error = failure("cannot write", path, errno);
    if (error.empty() && exists && info.st_nlink > 1) {
        const std::string kept = keepAside(folder, temp);
        const std::string& copy = kept.empty() ? temp : kept;
        const std::string inPlace = rewriteInPlace(target, bytes, path);
        if (inPlace.empty()) {
            ::unlink(copy.c_str());
            return {};
        }
        if (std::rename(copy.c_str(), target.c_str()) != 0)
            return failure("cannot replace", path, errno) + "; the new content is kept in " + copy +
                   " (" + inPlace + ")";
        syncFolder(folder);
        if (notice)
            *notice = "saved " + path +
                      ", but as a new file: its other hard links may hold a partly written copy (" +
                      inPlace + ")";
        return {};
    }
    if (error.empty() && std::rename(temp.c_str(), target.c_str()) != 0)
        error = failure("cannot replace", path, errno);
    if (!error.empty()) {
        ::unlink(temp.c_str());
        return error;
    }
    syncFolder(folder);
    return {};
}

} // namespace vorlen
