#pragma once
#include "PlayerServices.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vorlen {

class PlaybackRun;
class StopToken;

// One point of a track as recorded: the x and y items ("512_" followed by the coordinate).
using TrackPoint = std::pair<std::string, std::string>;

// The points of a track row; a y list shorter than its x list ends the track there.
std::vector<TrackPoint> trackPointsOf(const std::string& xText, const std::string& yText);
// The wait between two points: the row's duration over the number of points, truncated.
int32_t trackInterval(int32_t duration, size_t points);

// Replays a recorded mouse track point by point under the run's track lock: the first point at
// once, each further one after one interval, no wait after the last. At its end it raises
// RowDone[mouse] when the run is active, otherwise (a row played alone) returns to "空闲".
class TrackPlayer {
public:
    explicit TrackPlayer(const PlayerServices& services) : m_services(services) {}

    void play(PlaybackRun& run, const std::string& xText, const std::string& yText,
              int32_t duration, const StopToken& stop);

private:
    PlayerServices m_services;
};

} // namespace vorlen
