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
// The wait between two points of a track without recorded point times: the row's duration
// over the number of points, truncated.
int32_t trackInterval(int32_t duration, size_t points);
// When each point is replayed, in ms after the row's start: the recorded times of the
// ColPointTimes cell when it holds one per point, otherwise evenly, one interval apart.
std::vector<int64_t> trackPointOffsets(const std::string& pointTimesCell, int32_t duration,
                                       size_t points);

// Replays a recorded mouse track point by point under the run's track lock, each point at its
// offset after the row's start on the mouse list's timeline; during a run the row then lasts
// until its own end (start + duration). At its end it raises the mouse side's rowDone when the run
// is active, otherwise (a row played alone) returns to "空闲".
class TrackPlayer {
public:
    explicit TrackPlayer(const PlayerServices& services) : m_services(services) {}

    // Every point is moved by (dx, dy): a followed track goes where its window is now.
    void play(PlaybackRun& run, const std::string& xText, const std::string& yText,
              int32_t duration, const std::string& pointTimesCell, const StopToken& stop,
              int dx = 0, int dy = 0);

private:
    // The points and the row's end; false when the run was stopped.
    bool replay(PlaybackRun& run, const std::vector<TrackPoint>& points,
                const std::vector<int64_t>& offsets, int32_t duration, int dx, int dy,
                const StopToken& stop);

    PlayerServices m_services;
};

} // namespace vorlen
