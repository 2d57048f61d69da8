#pragma once
#include "PlayerServices.h"

namespace vorlen {

class EventTable;
class PlaybackRun;
class StopToken;

// Replays one row of a mouse list (cursor move, button, or a whole track), then, while the
// run is active, waits for the row's policy or its duration and
// raises the mouse side's rowDone.
class MouseRowPlayer {
public:
    explicit MouseRowPlayer(const PlayerServices& services) : m_services(services) {}

    void play(PlaybackRun& run, EventTable& list, int row, const StopToken& stop);

private:
    PlayerServices m_services;
};

} // namespace vorlen
