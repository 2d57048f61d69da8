#include "LeadingInteger.h"

#include <algorithm>
#include <limits>

namespace vorlen {

long long leadingInteger(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    constexpr long long kMax = std::numeric_limits<long long>::max();
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        value = (value > (kMax - digit) / 10) ? kMax : value * 10 + digit;
    }
    return negative ? -value : value;
}

int32_t leadingInteger32(std::string_view text)
{
    return static_cast<int32_t>(std::clamp<long long>(leadingInteger(text),
                                                      std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
}

} // namespace vorlen
