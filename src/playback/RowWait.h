#pragma once
#include "Side.h"
#include "app/DelayMode.h"

#include <cstdint>
#include <string>

namespace vorlen {

class PlaybackRun;
class StopToken;
struct PlayerServices;

// The delay mode of a run's recorded waits: the main run follows `delayMode`, read afresh at each
// wait; the timeout run always uses the program delay.
DelayMode stepModeOf(const PlayerServices& services, const PlaybackRun& run);

// Waits until `deadlineUs` on the replay's clock with the run's delay mode; false when
// the run was stopped meanwhile.
bool waitUntilDeadline(const PlayerServices& services, const PlaybackRun& run, int64_t deadlineUs,
                       const StopToken& stop);

// After a wait of unknown length the side's list goes on from the moment the wait ended.
void reanchorSide(const PlayerServices& services, PlaybackRun& run, Side side);

// What a row waits for after its action: the policy when its duration cell starts with "PS"
// (picture) or "MK" (synchronisation), after which the side re-anchors; otherwise the row's
// end on the side's timeline, its duration after the row's start. Returns false when the run
// was stopped meanwhile.
bool waitAfterRow(const PlayerServices& services, PlaybackRun& run, Side side,
                  const std::string& durationCell, const std::string& policy,
                  const StopToken& stop);

} // namespace vorlen
