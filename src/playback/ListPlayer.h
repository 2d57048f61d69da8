#pragma once
#include "PlayerServices.h"
#include "Side.h"

namespace vorlen {

class PlaybackRun;
class StopToken;

// The list player of one side of a run: one step per row, on one worker thread that loops
// instead of starting a thread per step (the order of selections, waits and injections is the
// same). Each step selects its row, waits for the other list when "鼠键同步" is checked, plays
// the row, and moves on; at the end of a pass it ends the run or, in a loop, meets the other
// side and starts again at row 0. Returns at once when the run is stopped.
class ListPlayer {
public:
    explicit ListPlayer(const PlayerServices& services) : m_services(services) {}

    void run(PlaybackRun& run, Side side, bool loop, const StopToken& stop);

private:
    // One row: select it, wait for the other list when synchronised, play it and wait until it
    // is done; false when the run was stopped.
    bool playStep(PlaybackRun& run, Side side, const StopToken& stop);
    // A keyboard row waits while the mouse list finds a followed row's window that comes
    // before it (PlaybackRun::holdKeysFrom); false when the run was stopped.
    bool waitWhileKeysHeld(PlaybackRun& run, const StopToken& stop);
    // The end of a pass; true when the chain goes on with the next pass.
    bool endPass(PlaybackRun& run, Side side, bool loop, const StopToken& stop);
    // Both lists are through: the side that claims the end puts the run at rest. False always:
    // the chain ends.
    bool endRun(PlaybackRun& run, const StopToken& stop);

    PlayerServices m_services;
};

} // namespace vorlen
