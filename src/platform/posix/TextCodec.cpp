#include "platform/TextCodec.h"

#include <cerrno>
#include <iconv.h>

namespace vorlen {

namespace {

// Converts with iconv, replacing each unconvertible input byte by `replacement`.
std::string convert(const char* to, const char* from, std::string_view input,
                    std::string_view replacement)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::string(input);
    std::string out;
    out.reserve(input.size() * 3 / 2 + 4);
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char buffer[4096];
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        if (result == static_cast<size_t>(-1)) {
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL (truncated sequence): replace one byte and go on.
            out.append(replacement);
            ++in;
            --inLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    iconv_close(cd);
    return out;
}

} // namespace

std::string utf8ToCp936(std::string_view utf8)
{
    return convert("GB18030", "UTF-8", utf8, "?");
}

std::string cp936ToUtf8(std::string_view bytes)
{
    return convert("UTF-8", "GB18030", bytes, "\xEF\xBF\xBD");
}

} // namespace vorlen
