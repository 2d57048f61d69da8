#pragma once
#include "platform/InputInjector.h"

#include <functional>

namespace vorlen {
class SharedHeldInputSet;
}

namespace vorlen {

// The guard's side of the channel: reads change records from `channel` until the player's
// end closes it (normal exit, kill or crash alike), then releases through `releaser` what
// the player still held, by the records and by `shared` (or null), the marks the player keeps
// in memory shared with the guard. `serverFd` (or -1) is the desktop's connection; when it becomes
// readable `serverAlive` is asked, and a server that is gone ends the loop with nothing to
// release. Returns how many releases it made.
int runHeldInputGuardLoop(int channel, const SharedHeldInputSet* shared, InputInjector& releaser,
                          int serverFd, const std::function<bool()>& serverAlive);

} // namespace vorlen
