#pragma once
#include "app/RowFormat.h"

#include <cstdint>

namespace vorlen {

class EventTable;

// Gives a pending row its duration. A row whose Duration is no longer "..." is left alone,
// as is an index that names no row: a recorder never overwrites a finished row (an old row
// of an earlier recording, or one the user edited meanwhile).
bool settlePendingDuration(EventTable& list, int row, int64_t durationMs);

} // namespace vorlen
