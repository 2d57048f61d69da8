#include "CliCommand.h"
#include "ScriptCommandArgs.h"
#include "app/FileIo.h"
#include "app/ScriptKey.h"
#include "app/SettingsStore.h"
#include "app/TextCodec.h"
#include "script/ScriptFile.h"

#include <cstdio>

namespace vorlen {

namespace {

// The standard input may be endless (`< /dev/zero`): it is held to a script's limit too.
Status readStandardInput(std::string& bytes)
{
    bytes.clear();
    const auto limit = size_t(FileReader::maxBytes(FileKind::Script));
    char buffer[65536];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
        if (bytes.size() + got > limit) {
            bytes.clear();
            return Status::failure("the standard input is larger than a script may be");
        }
        bytes.append(buffer, got);
    }
    if (std::ferror(stdin))
        return Status::failure("cannot read the standard input");
    return Status::success();
}

int runEncode(const std::vector<std::string>& args)
{
    ScriptCommandArgs parsed;
    if (!parseScriptCommandArgs("encode", args, parsed))
        return 2;
    const std::string& path = parsed.path;
    std::string text;
    const Status read = path.empty() || path == "-" ? readStandardInput(text)
                                                    : readWholeFile(path, FileKind::Script, text);
    if (!read) {
        std::fprintf(stderr, "vorlen encode: %s\n", read.message.c_str());
        return 1;
    }
    if (parsed.utf8)
        text = utf8ToCp936(text);
    const SettingsStore settings;
    const std::string file = encodeScriptText(text, loadScriptKey(settings));
    if (std::fwrite(file.data(), 1, file.size(), stdout) != file.size() ||
        std::fflush(stdout) != 0) {
        std::perror("vorlen encode: cannot write the file's characters");
        return 1;
    }
    return 0;
}

} // namespace

CliCommand encodeCommand()
{
    return {"encode", "[FILE|-] [--utf8]",
            "print the .qscr characters of a script text read from FILE or the standard input "
            "(code page 936 bytes, or UTF-8)",
            runEncode};
}

} // namespace vorlen
