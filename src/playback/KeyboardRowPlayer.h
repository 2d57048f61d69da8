#pragma once
#include "PlayerServices.h"

#include <cstdint>

namespace vorlen {

class EventTable;
class PlaybackRun;
class StopToken;

// PlayKeyboardRow: injects the press or release of the selected keyboard row, then, while the
// run is active, waits for the row's policy or for its duration less the time the row has
// already taken and less 10 ms; raises RowDone[keyboard].
class KeyboardRowPlayer {
public:
    static constexpr int kPress = 1;
    static constexpr int kRelease = 2;
    static constexpr int32_t kFixedShortening = 10; // ms taken off every keyboard row's wait

    explicit KeyboardRowPlayer(const PlayerServices& services) : m_services(services) {}

    void play(PlaybackRun& run, EventTable& list, const StopToken& stop);

private:
    void inject(PlaybackRun& run, int vk, bool down);

    PlayerServices m_services;
};

} // namespace vorlen
