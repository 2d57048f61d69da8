#include "MouseRowPlayer.h"
#include "PlaybackRun.h"
#include "PlaybackWaiter.h"
#include "RowText.h"
#include "RowWait.h"
#include "TrackPlayer.h"
#include "WindowFollower.h"
#include "app/AppState.h"
#include "app/RowView.h"

#include <optional>

namespace vorlen {

namespace {

struct ButtonAction {
    MouseButton button;
    bool down;
};

// The button event of an operation; none for the still and track operations.
std::optional<ButtonAction> buttonActionOf(MouseOperation operation)
{
    switch (operation) {
    case MouseOperation::LeftPress:
        return ButtonAction{MouseButton::Left, true};
    case MouseOperation::LeftRelease:
        return ButtonAction{MouseButton::Left, false};
    case MouseOperation::RightPress:
        return ButtonAction{MouseButton::Right, true};
    case MouseOperation::RightRelease:
        return ButtonAction{MouseButton::Right, false};
    case MouseOperation::MiddlePress:
        return ButtonAction{MouseButton::Middle, true};
    case MouseOperation::MiddleRelease:
        return ButtonAction{MouseButton::Middle, false};
    case MouseOperation::Still:
    case MouseOperation::Track:
        break;
    }
    return std::nullopt;
}

} // namespace

void MouseRowPlayer::play(PlaybackRun& run, EventTable& list, int row, const StopToken& stop)
{
    const MouseRowView cells = MouseRowView::of(list.row(row));

    run.setRowDone(Side::Mouse, false);
    if (stop.stopRequested())
        return;
    const bool track = cells.operation == MouseOperation::Track;
    WindowFollower follower(m_services);
    FollowShift shift;
    if (!follower.follows(cells)) {
        if (run.keysHeldFrom() !=
            PlaybackRun::kKeysFree) // held for this row while following was on
            run.releaseKeys(m_services.waiter.nowUs());
    } else {
        // A track moves with its first point.
        const std::vector<TrackPoint> points =
            track ? trackPointsOf(cells.xText, cells.yText) : std::vector<TrackPoint>();
        const int x = points.empty() ? cells.x : trackCoordinate(points.front().first);
        const int y = points.empty() ? cells.y : trackCoordinate(points.front().second);
        shift = follower.follow(run, cells, list.text(row, ColDuration), x, y, stop);
        if (stop.stopRequested())
            return;
        if (shift.waited && run.active())
            run.anchorTimeline(Side::Mouse, shift.endedUs);
    }
    follower.holdKeysBeforeNext(run, list, row, cells);
    if (track) {
        // A track waits point by point and raises rowDone itself; it never evaluates a policy.
        TrackPlayer(m_services)
            .play(run, cells.xText, cells.yText, cells.duration.ms, cells.pointTimes, stop,
                  shift.dx, shift.dy);
        return;
    }
    if (cells.operation) {
        run.input().moveCursor(cells.x + shift.dx, cells.y + shift.dy);
        if (const auto action = buttonActionOf(*cells.operation))
            run.input().mouseButton(action->button, action->down);
    }
    if (!run.active()) {
        m_services.state.subList.setEnabled(true);
        return;
    }
    // Column 0 is read again: the policy name may have been put in meanwhile.
    const std::string name = list.text(row, ColDuration);
    const std::string policy = list.text(row, ColPolicy);
    if (!waitAfterRow(m_services, run, Side::Mouse, name, policy, stop))
        return;
    run.setRowDone(Side::Mouse, true);
}

} // namespace vorlen
