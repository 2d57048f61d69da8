#pragma once
#include <cstdint>

namespace vorlen {

class EventTable;

// The Duration text of a row whose time is still being measured.
inline constexpr const char* kPendingDuration = "...";

// Gives a pending row its duration. A row whose Duration is no longer "..." is left alone,
// as is an index that names no row: a recorder never overwrites a finished row (an old row
// of an earlier recording, or one the user edited meanwhile).
bool settlePendingDuration(EventTable& list, int row, int64_t durationMs);

} // namespace vorlen
