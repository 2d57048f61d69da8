/*
 * Cuts a track's coordinate text into items and reads the number in each.
 */
#include "RowText.h"
#include "app/LeadingInteger.h"
#include "app/RowFormat.h"

#include <algorithm>
#include <limits>

namespace vorlen {

std::vector<std::string> splitItems(std::string_view text)
{
    std::vector<std::string> items;
    if (text.empty())
        return items;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        // Empty pieces are kept: "a,,b" gives three items, and a trailing comma adds an empty last
        // one.
        items.emplace_back(
            text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return items;
}

int32_t trackCoordinate(std::string_view item)
{
    const size_t skip = kTrackItemPrefix.size();
    // An item no longer than the prefix gives 0.
    return item.size() > skip ? leadingInteger32(item.substr(skip)) : 0;
}

} // namespace vorlen
