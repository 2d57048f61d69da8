// TextBetween, FindText and MidText on arbitrary bytes: checks each result against what the
// routines promise (a match on a character boundary, the first one, the text between).
#include "FuzzCheck.h"
#include "script/MarkedText.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using vorlen::fuzz::check;

namespace {

// Character starts of the text under the double-byte rule.
std::vector<bool> boundaries(std::string_view text)
{
    std::vector<bool> starts(text.size() + 1, false);
    size_t i = 0;
    while (i < text.size()) {
        starts[i] = true;
        i += static_cast<unsigned char>(text[i]) >= 0x81 ? 2 : 1;
    }
    return starts;
}

bool matchesAt(std::string_view text, std::string_view pattern, size_t at,
               const std::vector<bool>& starts)
{
    return at + pattern.size() <= text.size() && starts[at] &&
           text.substr(at, pattern.size()) == pattern;
}

void checkFind(std::string_view text, std::string_view pattern, int start)
{
    const int found = vorlen::findText(text, pattern, start);
    const std::vector<bool> starts = boundaries(text);
    const size_t from = start < 1 ? 0 : static_cast<size_t>(start) - 1;
    const size_t end = found == -1 ? text.size() : static_cast<size_t>(found) - 1;
    if (!pattern.empty())
        for (size_t at = from; at < end; ++at)
            check(!matchesAt(text, pattern, at, starts));
    if (found != -1) {
        check(!pattern.empty() && end >= from);
        check(matchesAt(text, pattern, end, starts));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // Layout: a start byte, then text, left and right separated by 0x00 bytes.
    const int start = static_cast<int8_t>(data[0]);
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t cut1 = input.find('\0');
    const size_t cut2 = cut1 == std::string_view::npos ? cut1 : input.find('\0', cut1 + 1);
    const std::string_view text = input.substr(0, cut1);
    const std::string_view left = cut1 == std::string_view::npos
                                      ? std::string_view()
                                      : input.substr(cut1 + 1, cut2 - cut1 - 1);
    const std::string_view right =
        cut2 == std::string_view::npos ? std::string_view() : input.substr(cut2 + 1);

    checkFind(text, left, start);
    checkFind(text, right, start);

    int position = start;
    const std::string between = vorlen::textBetween(text, left, right, position);
    const int leftAt = vorlen::findText(text, left, start);
    if (position == 0) {
        check(between.empty());
        if (leftAt != -1) {
            const long long valueStart = leftAt + static_cast<long long>(left.size());
            check(valueStart > static_cast<long long>(text.size()) + 1 ||
                  vorlen::findText(text, right, static_cast<int>(valueStart)) == -1);
        }
    } else {
        check(leftAt != -1);
        const size_t valueStart = static_cast<size_t>(leftAt) - 1 + left.size();
        const size_t rightStart = static_cast<size_t>(position) - 1 - right.size();
        check(rightStart >= valueStart);
        check(vorlen::findText(text, right, static_cast<int>(valueStart) + 1) ==
              static_cast<int>(rightStart) + 1);
        check(between == text.substr(valueStart, rightStart - valueStart));
    }

    const int length = static_cast<int8_t>(size & 0xFF);
    const std::string mid = vorlen::midText(text, start, length);
    if (start >= 1 && static_cast<size_t>(start) <= text.size() && length > 0)
        check(mid == text.substr(static_cast<size_t>(start) - 1, static_cast<size_t>(length)));
    else
        check(mid.empty());
    return 0;
}
