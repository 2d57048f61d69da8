#include "TrackPlayer.h"
#include "PlaybackRun.h"
#include "PlaybackWaiter.h"
#include "RowText.h"
#include "RowWait.h"
#include "app/AppState.h"
#include "app/RunState.h"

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

void TrackPlayer::play(PlaybackRun& run, const std::string& xText, const std::string& yText,
                       int32_t duration, const StopToken& stop)
{
    const std::vector<TrackPoint> points = trackPointsOf(xText, yText);
    if (run.singleItem(Side::Mouse))
        setRunState(m_services.state, "演示");
    const int32_t interval = trackInterval(duration, points.size());
    if (!run.lockTrack(stop))
        return;
    const size_t n = points.size();
    for (size_t counter = 1;; ++counter) {
        if (stop.stopRequested())
            break;
        if (counter <= n) {
            const TrackPoint& point = points[counter - 1];
            run.input().moveCursor(trackCoordinate(point.first), trackCoordinate(point.second));
        }
        if (counter >= n) {
            m_services.state.subList.setEnabled(true);
            if (run.active())
                run.setRowDone(Side::Mouse, true);
            else
                setRunState(m_services.state, "空闲");
            break;
        }
        // DelayMode is read afresh at every point, so a change applies at the next one.
        if (!m_services.waiter.stepDelay(interval, stepModeOf(m_services, run), stop))
            break;
    }
    run.unlockTrack();
}

} // namespace vorlen
