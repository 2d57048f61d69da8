#pragma once
#include "PlayerServices.h"

namespace vorlen {

class EventTable;
class PlaybackRun;
class StopToken;

// Injects the press or release of one keyboard row, then, while the
// run is active, waits for the row's policy or until the row's end on the keyboard list's
// timeline (the time the row took is part of its duration); raises the keyboard side's rowDone.
class KeyboardRowPlayer {
public:
    explicit KeyboardRowPlayer(const PlayerServices& services) : m_services(services) {}

    void play(PlaybackRun& run, EventTable& list, int row, const StopToken& stop);

private:
    void inject(PlaybackRun& run, int vk, bool down);

    PlayerServices m_services;
};

} // namespace vorlen
