#pragma once
#include <string>

namespace vorlen {

// The programs and modules that come with this executable (the window program, the picture
// decoder): beside it in a build tree, in its own folder under libexec once installed. Found
// from the running executable's own path, never from the environment or argv.

// The path of the companion file `name`, or "" when neither place has it.
std::string companionPath(const std::string& name);

// Replaces this process with the companion program `name`, run with `argv` as it is (the
// process keeps its id, streams and environment). Returns only when that fails, with why.
std::string execCompanion(const std::string& name, char** argv);

} // namespace vorlen
