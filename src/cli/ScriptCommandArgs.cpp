/*
 * Turns the words after a script command into a charset, a lossy flag and one optional path, and
 * converts script text between code page 936 and the chosen charset. Both converters first ask
 * whether the charset already comes down to code page 936; if it does, the text passes through
 * byte for byte, without a check. Otherwise the text is checked and then replaced in place.
 */
#include "ScriptCommandArgs.h"
#include "app/CharsetCheck.h"
#include "platform/Console.h"
#include "platform/TextCodec.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vorlen {

bool parseScriptCommandArgs(const char* command, const std::vector<std::string>& args,
                            ScriptCommandArgs& parsed)
{
    for (const std::string& arg : args) {
        // A lone "-" has size 1 and so counts as a path, not as an option. An empty argument is
        // accepted too, but leaves the path empty, so a later word can still fill it.
        const bool option = arg.size() > 1 && arg[0] == '-';
        if (arg == "--utf8") {
            parsed.charset = TextCharset::Utf8;
        } else if (arg == "--cp936") {
            parsed.charset = TextCharset::Cp936;
        } else if (arg == "--lossy") {
            parsed.lossy = true;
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

namespace {

bool usesCp936(TextCharset charset)
{
    // `Terminal` is settled here for both directions, so decode and encode follow the same answer
    // about the terminal.
    return charset == TextCharset::Cp936 ||
           (charset == TextCharset::Terminal && terminalUsesCp936());
}

} // namespace

Status scriptTextToCharset(std::string& cp936Text, TextCharset charset, bool lossy)
{
    if (usesCp936(charset))
        return Status::success();
    if (const auto bad = firstInvalidGb18030(cp936Text); bad && !lossy)
        return Status::failure("the script text is not valid code page 936 at byte " +
                               std::to_string(*bad) + " (--lossy prints U+FFFD for such bytes)");
    cp936Text = cp936ToUtf8(cp936Text);
    return Status::success();
}

Status scriptTextFromCharset(std::string& text, TextCharset charset, bool lossy)
{
    if (usesCp936(charset))
        return Status::success();
    if (const auto bad = firstInvalidUtf8(text); bad && !lossy)
        return Status::failure("the text is not valid UTF-8 at byte " + std::to_string(*bad) +
                               " (--lossy writes '?' for such bytes)");
    text = utf8ToCp936(text);
    return Status::success();
}

} // namespace vorlen
