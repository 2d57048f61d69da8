#include "PendingDuration.h"
#include "app/EventTable.h"

#include <string>

namespace vorlen {

bool settlePendingDuration(EventTable& list, int row, int64_t durationMs)
{
    if (list.text(row, ColDuration) != kPendingDuration)
        return false;
    list.setText(row, ColDuration, std::to_string(durationMs));
    return true;
}

} // namespace vorlen
