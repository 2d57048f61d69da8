#include "ScriptCommandArgs.h"

#include <cstdio>

namespace vorlen {

bool parseScriptCommandArgs(const char* command, const std::vector<std::string>& args,
                            ScriptCommandArgs& parsed)
{
    for (const std::string& arg : args) {
        const bool option = arg.size() > 1 && arg[0] == '-';
        if (arg == "--utf8") {
            parsed.utf8 = true;
        } else if (parsed.path.empty() && !option) {
            parsed.path = arg;
        } else {
            std::fprintf(stderr, "vorlen %s: unexpected argument %s (see vorlen --help)\n", command,
                         arg.c_str());
            return false;
        }
    }
    return true;
}

} // namespace vorlen
