#pragma once
#include <string>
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

} // namespace vorlen
