#include "ScriptCommandArgs.h"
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
        const bool option = arg.size() > 1 && arg[0] == '-';
        if (arg == "--utf8") {
            parsed.charset = TextCharset::Utf8;
        } else if (arg == "--cp936") {
            parsed.charset = TextCharset::Cp936;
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
    return charset == TextCharset::Cp936 ||
           (charset == TextCharset::Terminal && terminalUsesCp936());
}

} // namespace

std::string scriptTextToCharset(std::string cp936Text, TextCharset charset)
{
    return usesCp936(charset) ? cp936Text : cp936ToUtf8(cp936Text);
}

std::string scriptTextFromCharset(std::string text, TextCharset charset)
{
    return usesCp936(charset) ? text : utf8ToCp936(text);
}

std::optional<double> parsePlaySpeed(std::string_view text)
{
    double speed = 0;
    const char* end = text.data() + text.size();
    // The whole text must be one plain decimal: no blanks, no exponent, nothing after it;
    // "inf" and "nan" parse but are no speed.
    const auto [last, error] = std::from_chars(text.data(), end, speed, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || last != end || !std::isfinite(speed))
        return std::nullopt;
    if (speed < kMinPlaySpeed || speed > kMaxPlaySpeed)
        return std::nullopt;
    return speed;
}

} // namespace vorlen
