#include "MouseRowPlayer.h"
#include "PlaybackRun.h"
#include "RowText.h"
#include "RowWait.h"
#include "TrackPlayer.h"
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
    if (cells.operation == MouseOperation::Track) {
        // A track waits point by point and raises rowDone itself; it never evaluates a policy.
        TrackPlayer(m_services)
            .play(run, cells.xText, cells.yText, cells.duration.ms, cells.pointTimes, stop);
        return;
    }
    if (cells.operation) {
        run.input().moveCursor(cells.x, cells.y);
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
