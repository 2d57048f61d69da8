/*
 * Turns script text from a file or the standard input into the characters of a script file on
 * stdout. The text passes through a fixed chain: bounded read, character set conversion, line
 * break repair, the check that it is a script, then encoding with the key from the settings. Each
 * step works on the result of the one before, and nothing is written to stdout until all of them
 * have succeeded.
 */
#include "CliCommand.h"
#include "ScriptCommandArgs.h"
#include "app/FileIo.h"
#include "app/ScriptKey.h"
#include "app/SettingsStore.h"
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
        // Tested before appending, so the text never grows past the limit; input of exactly the
        // limit is still accepted.
        if (bytes.size() + got > limit) {
            bytes.clear();
            return Status::failure("the standard input is larger than a script may be");
        }
        bytes.append(buffer, got);
    }
    // fread returns 0 at the end of input and on an error alike; only ferror tells a broken read
    // from a complete one.
    if (std::ferror(stdin))
        return Status::failure("cannot read the standard input");
    return Status::success();
}

// Editors here end lines with LF alone; records are separated by CR LF. A line break that ends
// the text, or the mouse part, would read as one more (empty) row, so it goes.
std::string withScriptLineBreaks(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a bare LF gets a CR: "a\nb" becomes "a\r\nb", while "a\r\nb" passes unchanged.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out.push_back('\r');
        out.push_back(text[i]);
    }
    while (out.size() >= 2 && out.compare(out.size() - 2, 2, "\r\n") == 0)
        out.resize(out.size() - 2);
    const std::string lineBreakThenKeyboard = "\r\n" + std::string(kKeyboardPartTag);
    // Searches from the start after each removal, so several blank lines before the keyboard tag
    // go one by one: "\r\n\r\n" ahead of it takes two turns.
    for (size_t at; (at = out.find(lineBreakThenKeyboard)) != std::string::npos;)
        out.erase(at, 2);
    return out;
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
    if (const Status converted = scriptTextFromCharset(text, parsed.charset, parsed.lossy);
        !converted) {
        std::fprintf(stderr, "vorlen encode: %s\n", converted.message.c_str());
        return 1;
    }
    // Must come before the check and the encoding, so that both see the line breaks the file will
    // hold.
    text = withScriptLineBreaks(text);
    const Status isScript = checkIsScript(text, path.empty() || path == "-" ? "the input" : path);
    if (!isScript) {
        std::fprintf(stderr, "vorlen encode: %s\n", isScript.message.c_str());
        return 1;
    }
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
    return {"encode", "[FILE|-] [--utf8|--cp936] [--lossy]",
            "print the .qscr characters of a script text read from FILE or the standard input "
            "(in the terminal's character set, UTF-8 or code page 936; LF or CR LF lines); bytes "
            "that are not valid in that set fail it, or become '?' with --lossy",
            runEncode, /*filesOnly=*/true};
}

} // namespace vorlen
