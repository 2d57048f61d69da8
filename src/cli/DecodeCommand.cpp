#include "CliCommand.h"
#include "ScriptCommandArgs.h"
#include "app/ScriptKey.h"
#include "app/SettingsStore.h"
#include "app/TextCodec.h"
#include "script/ScriptFile.h"

#include <cstdio>

namespace vorlen {

namespace {

int runDecode(const std::vector<std::string>& args)
{
    ScriptCommandArgs parsed;
    if (!parseScriptCommandArgs("decode", args, parsed))
        return 2;
    const std::string& path = parsed.path;
    if (path.empty()) {
        std::fprintf(stderr, "vorlen decode: no script file given (vorlen decode FILE [--utf8])\n");
        return 2;
    }
    const SettingsStore settings;
    std::string text;
    const Status decoded = decodeScriptFile(path, loadScriptKey(settings), text);
    if (!decoded) {
        std::fprintf(stderr, "vorlen decode: %s\n", decoded.message.c_str());
        return 1;
    }
    if (parsed.utf8)
        text = cp936ToUtf8(text);
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
        std::perror("vorlen decode: cannot write the script text");
        return 1;
    }
    return 0;
}

} // namespace

CliCommand decodeCommand()
{
    return {"decode", "FILE [--utf8]",
            "print the script text of a .qscr file (code page 936 bytes, or UTF-8)", runDecode};
}

} // namespace vorlen
