#pragma once
#include "Side.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vorlen {

class PlaybackRun;
class StopToken;
struct PlayerServices;

// The StepDelay mode of a run: MainRun follows DelayMode, read afresh at each wait;
// TimeoutRun always uses the program delay.
int stepModeOf(const PlayerServices& services, const PlaybackRun& run);

// What a row waits for after its action: the policy when its duration cell starts with "PS"
// (picture) or "MK" (synchronisation), otherwise the milliseconds `duration` computes at that
// moment. Returns false when the run was stopped meanwhile.
bool waitAfterRow(const PlayerServices& services, PlaybackRun& run, Side side,
                  const std::string& durationCell, const std::string& policy,
                  const std::function<int32_t()>& duration, const StopToken& stop);

} // namespace vorlen
