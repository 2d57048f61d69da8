#include "MouseRowPlayer.h"
#include "PlaybackRun.h"
#include "RowText.h"
#include "RowWait.h"
#include "TrackPlayer.h"
#include "app/AppState.h"

#include <optional>

namespace vorlen {

namespace {

struct ButtonAction {
    MouseButton button;
    bool down;
};

// The button event of OperationNames[2..7]: left, right, middle, each press then release.
ButtonAction buttonActionOf(int index)
{
    static constexpr MouseButton kButtons[] = {MouseButton::Left, MouseButton::Right,
                                               MouseButton::Middle};
    return {kButtons[(index - 2) / 2], index % 2 == 0};
}

// The index of the operation in OperationNames, compared byte for byte; none for any other
// text (a name typed without the middle press's trailing blank matches nothing).
std::optional<int> operationIndex(const AppState& state, const std::string& operation)
{
    for (int i = 0; i < kOperationCount; ++i)
        if (!state.operationNames[i].empty() && state.operationNames[i] == operation)
            return i;
    return std::nullopt;
}

} // namespace

void MouseRowPlayer::play(PlaybackRun& run, EventTable& list, const StopToken& stop)
{
    const int row = list.selection();
    const EventTable::Row cells = list.row(row);
    const auto cell = [&](int column) {
        return column < static_cast<int>(cells.size()) ? cells[column] : std::string();
    };
    const std::optional<int> operation =
        operationIndex(m_services.state, withoutMarks(cell(ColOperation)));
    const int32_t duration = leadingInteger32(cell(ColDuration));

    run.setRowDone(Side::Mouse, false);
    if (stop.stopRequested())
        return;
    if (operation == kTrackOperation) {
        // A track waits point by point and raises RowDone itself; it never evaluates a policy.
        TrackPlayer(m_services)
            .play(run, cell(ColXData), cell(ColYData), duration, cell(ColPointTimes), stop);
        return;
    }
    if (operation) {
        run.input().moveCursor(leadingInteger32(cell(ColXData)), leadingInteger32(cell(ColYData)));
        if (*operation != kStillOperation) {
            const ButtonAction action = buttonActionOf(*operation);
            run.input().mouseButton(action.button, action.down);
        }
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
