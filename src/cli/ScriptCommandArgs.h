#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlen {

// The arguments of `vorlen decode` and `vorlen encode`: one optional file and --utf8.
struct ScriptCommandArgs {
    std::string path;
    bool utf8 = false;
};

// Prints the reason to stderr, prefixed by the command, and returns false on a bad argument.
bool parseScriptCommandArgs(const char* command, const std::vector<std::string>& args,
                            ScriptCommandArgs& parsed);

// The replay speed of `vorlen play --speed F`: a decimal number from 0.1 to 10 (recorded
// times are divided by it); none for anything else.
inline constexpr double kMinPlaySpeed = 0.1;
inline constexpr double kMaxPlaySpeed = 10.0;
std::optional<double> parsePlaySpeed(std::string_view text);

} // namespace vorlen
