#include "platform/ThreadScheduling.h"

namespace vorlen {

// Windows has no batch class; the thread stays as it is.
void scheduleForThroughput() {}

} // namespace vorlen
