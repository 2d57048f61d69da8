#pragma once
#include "app/PlaySpeed.h"
#include "app/Status.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlen {

// The character set of the script text `vorlen decode` prints and `vorlen encode` reads: the
// terminal's by default, UTF-8 with --utf8, the files' own code page 936 bytes with --cp936.
enum class TextCharset { Terminal, Utf8, Cp936 };

// The arguments of `vorlen decode` and `vorlen encode`: one optional file, the charset and
// --lossy.
struct ScriptCommandArgs {
    std::string path;
    TextCharset charset = TextCharset::Terminal;
    // Bytes the conversion cannot read become '?' (encode) or U+FFFD (decode) instead of
    // failing the command.
    bool lossy = false;
};

// Code page 936 bytes of a script text into the chosen charset, and back, in place. A terminal
// whose character set is not a GB one gets UTF-8, the only other set that holds the texts.
// Unless `lossy`, a text with bytes its own set cannot read is refused with the offset of the
// first one, and left as it was.
Status scriptTextToCharset(std::string& cp936Text, TextCharset charset, bool lossy);
Status scriptTextFromCharset(std::string& text, TextCharset charset, bool lossy);

// Prints the reason to stderr, prefixed by the command, and returns false on a bad argument.
bool parseScriptCommandArgs(const char* command, const std::vector<std::string>& args,
                            ScriptCommandArgs& parsed);

} // namespace vorlen
