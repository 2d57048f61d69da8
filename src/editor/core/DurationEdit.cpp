#include "DurationEdit.h"
#include "CellInteger.h"
#include "app/EventTable.h"
#include "app/PointTimes.h"

namespace vorlen {

void finishDurationEdit(EventTable& list, int row, std::string_view before)
{
    const std::string stored = normalisedDuration(list.text(row, ColDuration));
    list.setText(row, ColDuration, stored);
    // `subList`'s column of the same index is its empty policy column, not times.
    if (list.kind() != ListKind::Mouse && list.kind() != ListKind::PolicyMouse)
        return;
    const long long from = cellInteger(before);
    const long long to = cellInteger(stored);
    if (from <= 0 || to <= 0)
        return;
    const PointTimes times = parsePointTimes(list.text(row, ColPointTimes));
    if (!times.empty())
        list.setText(row, ColPointTimes, formatPointTimes(scalePointTimes(times, from, to)));
}

} // namespace vorlen
