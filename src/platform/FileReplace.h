#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vorlen {

// Saves `bytes` as the file at `path` and keeps the file the user has: a symbolic link is
// followed and its target replaced, the target's mode (and owner, where we may) is kept, and a
// target that is read-only or not a regular file is refused and left alone. The bytes go to a
// temporary file in the target's folder, created with the final mode, flushed to the disk and
// renamed over the target, so a failure (a full disk) leaves the old file as it was. Temporary
// files that a killed save left behind are removed by the next save into their folder.
// A target with other hard links keeps them where the system allows: once the full copy is on
// the disk, it is set aside under kSaveKeptPrefix (which no clean-up removes) and the file
// itself is rewritten; should that fail, the copy replaces it (the bytes are saved, the links
// are not): the save succeeds and `notice`, if given, says so.
// With `exactMode`, the file gets exactly that mode whether it existed or not (a file only its
// owner may read, such as a recovery script).
// Returns one line saying why the save failed, or an empty string when it succeeded.
std::string replaceFile(const std::string& path, std::string_view bytes,
                        std::optional<unsigned> exactMode = std::nullopt,
                        std::string* notice = nullptr);

// Our temporary files are named this prefix, the saving process's id, a dot and a random tail.
inline constexpr std::string_view kSaveTempPrefix = ".vorlen-save.";
// A complete copy set aside while a hard-linked file is rewritten in place: the prefix, the
// saving process's id, a dot and a random tail. A save killed meanwhile leaves it in the folder.
inline constexpr std::string_view kSaveKeptPrefix = ".vorlen-kept.";
// How many fresh names a save tries before it gives up on a folder full of look-alikes.
inline constexpr int kSaveTempNameAttempts = 100;

// A new temporary file name (no folder) for the process `pid`, as every system's save names it.
std::string saveTempName(unsigned long pid);

} // namespace vorlen
