#include "PendingDuration.h"
#include "app/EventTable.h"

#include <string>

namespace vorlen {

bool isPending(const EventTable& list, int row)
{
    return list.text(row, ColDuration) == kPendingDuration;
}

bool settlePendingDuration(EventTable& list, int row, int64_t durationMs)
{
    if (!isPending(list, row))
        return false;
    list.setText(row, ColDuration, std::to_string(durationMs));
    return true;
}

} // namespace vorlen
