#include "TrackPlayer.h"
#include "PlaybackRun.h"
#include "RowText.h"
#include "RowWait.h"
#include "app/AppState.h"
#include "app/RowView.h"

#include <algorithm>
#include <cmath>

namespace vorlen {

std::vector<TrackPoint> trackPointsOf(const std::string& xText, const std::string& yText)
{
    const std::vector<std::string> xs = splitItems(xText);
    const std::vector<std::string> ys = splitItems(yText);
    std::vector<TrackPoint> points;
    const size_t count = std::min(xs.size(), ys.size());
    points.reserve(count);
    for (size_t i = 0; i < count; ++i)
        points.emplace_back(xs[i], ys[i]);
    return points;
}

int32_t trackInterval(int32_t duration, size_t points)
{
    if (points == 0)
        return 0;
    return static_cast<int32_t>(
        std::trunc(static_cast<double>(duration) / static_cast<double>(points)));
}

std::vector<int64_t> trackPointOffsets(const std::string& pointTimesCell, int32_t duration,
                                       size_t points)
{
    PointTimes times = cellRule::pointTimes(pointTimesCell);
    if (times.size() == points)
        return times;
    // A list of another length belongs to other points (a hand-edited row): play evenly.
    const int64_t interval = std::max<int32_t>(trackInterval(duration, points), 0);
    std::vector<int64_t> offsets(points);
    for (size_t i = 0; i < points; ++i)
        offsets[i] = static_cast<int64_t>(i) * interval;
    return offsets;
}

void TrackPlayer::play(PlaybackRun& run, const std::string& xText, const std::string& yText,
                       int32_t duration, const std::string& pointTimesCell, const StopToken& stop,
                       int dx, int dy)
{
    const std::vector<TrackPoint> points = trackPointsOf(xText, yText);
    const std::vector<int64_t> offsets = trackPointOffsets(pointTimesCell, duration, points.size());
    if (!run.lockTrack(stop))
        return;
    // A row played alone starts a timeline of its own; it is anchored under the lock because
    // two rows played alone one after the other may overlap until the first has finished.
    if (!run.active())
        reanchorSide(m_services, run, Side::Mouse);
    if (replay(run, points, offsets, duration, dx, dy, stop)) {
        m_services.state.subList.setEnabled(true);
        if (run.active())
            run.setRowDone(Side::Mouse, true);
        else
            m_services.state.run.apply(RunCommand::Idle);
    }
    run.unlockTrack();
}

bool TrackPlayer::replay(PlaybackRun& run, const std::vector<TrackPoint>& points,
                         const std::vector<int64_t>& offsets, int32_t duration, int dx, int dy,
                         const StopToken& stop)
{
    ListTimeline& timeline = run.timeline(Side::Mouse);
    for (size_t i = 0; i < points.size(); ++i) {
        // DelayMode is read afresh at every point, so a change applies at the next one.
        if (i > 0 && !waitUntilDeadline(m_services, run, timeline.at(offsets[i]), stop))
            return false;
        if (stop.stopRequested())
            return false;
        run.input().moveCursor(trackCoordinate(points[i].first) + dx,
                               trackCoordinate(points[i].second) + dy);
    }
    // The row lasts its whole duration: the time after the last move is part of the track.
    if (run.active() && !waitUntilDeadline(m_services, run, timeline.endRow(duration), stop))
        return false;
    return !stop.stopRequested();
}

} // namespace vorlen
