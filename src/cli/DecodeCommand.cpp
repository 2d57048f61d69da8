/*
 * Turns a script file back into readable text on stdout. The arguments are parsed first, then the
 * file is decoded with the key loaded from the settings, converted to the wanted character set and
 * written. Complaints go to stderr, so redirected output holds script text alone; bad arguments
 * exit with 2, later failures with 1.
 */
#include "CliCommand.h"
#include "ScriptCommandArgs.h"
#include "app/ScriptKey.h"
#include "app/SettingsStore.h"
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
        std::fprintf(stderr,
                     "vorlen decode: no script file given (vorlen decode FILE [--utf8|--cp936] "
                     "[--lossy])\n");
        return 2;
    }
    const SettingsStore settings;
    std::string text;
    // Stays -1 unless the decoder reports another key's shift; 0 or more prints a note, and
    // decoding still goes on.
    int foreignShift = -1;
    const Status decoded = decodeScriptFile(path, loadScriptKey(settings), text, &foreignShift);
    if (!decoded) {
        std::fprintf(stderr, "vorlen decode: %s\n", decoded.message.c_str());
        return 1;
    }
    if (foreignShift >= 0)
        std::fprintf(stderr, "vorlen decode: %s was written under another key (shift %d)\n",
                     path.c_str(), foreignShift);
    if (const Status converted = scriptTextToCharset(text, parsed.charset, parsed.lossy);
        !converted) {
        std::fprintf(stderr, "vorlen decode: %s: %s\n", path.c_str(), converted.message.c_str());
        return 1;
    }
    // fwrite may only fill the buffer, so a full disk can first show at the flush; both must
    // succeed for exit code 0.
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
    return {"decode", "FILE [--utf8|--cp936] [--lossy]",
            "print the script text of a .qscr file (in the terminal's character set, UTF-8 or "
            "code page 936); bytes that are not valid code page 936 fail it, or print as U+FFFD "
            "with --lossy",
            runDecode, /*filesOnly=*/true};
}

} // namespace vorlen
