#include "RowText.h"
#include "app/LeadingInteger.h"
#include "app/RowFormat.h"

#include <algorithm>
#include <limits>

namespace vorlen {

namespace {
constexpr std::string_view kMark = "★";
}

std::string withoutMarks(std::string_view cell)
{
    std::string out;
    out.reserve(cell.size());
    size_t pos = 0;
    while (pos < cell.size()) {
        const size_t found = cell.find(kMark, pos);
        if (found == std::string_view::npos) {
            out.append(cell.substr(pos));
            break;
        }
        out.append(cell.substr(pos, found - pos));
        pos = found + kMark.size();
    }
    return out;
}

std::vector<std::string> splitItems(std::string_view text)
{
    std::vector<std::string> items;
    if (text.empty())
        return items;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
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
    return item.size() > skip ? leadingInteger32(item.substr(skip)) : 0;
}

} // namespace vorlen
