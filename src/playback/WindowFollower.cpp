#include "WindowFollower.h"
#include "PlaybackRun.h"
#include "PlaybackWaiter.h"
#include "PolicyWaiter.h"
#include "app/AppState.h"
#include "app/RowView.h"

namespace vorlen {
namespace {

std::string windowName(const WindowMark& mark)
{
    return mark.title.empty() ? mark.windowClass : mark.windowClass + " \"" + mark.title + "\"";
}

} // namespace

std::optional<WindowInfo> chooseWindow(const std::vector<WindowInfo>& windows,
                                       const WindowMark& mark)
{
    const WindowInfo* sameClass = nullptr;
    int classCount = 0;
    for (const WindowInfo& window : windows) {
        if (window.windowClass != mark.windowClass)
            continue;
        if (window.title == mark.title)
            return window;
        sameClass = &window;
        ++classCount;
    }
    if (classCount == 1)
        return *sameClass;
    return std::nullopt;
}

bool WindowFollower::follows(const MouseRowView& row) const
{
    return m_services.windows && m_services.state.menu.followWindows.load() &&
           !row.window.empty() && parseWindowMark(row.window).has_value();
}

FollowShift WindowFollower::follow(PlaybackRun& run, const MouseRowView& row,
                                   const std::string& durationCell, int x, int y,
                                   const StopToken& stop)
{
    const std::optional<WindowMark> mark =
        follows(row) ? parseWindowMark(row.window) : std::nullopt;
    if (!mark)
        return {};
    if (run.active() && run.keysHeldFrom() == PlaybackRun::kKeysFree)
        run.holdKeysFrom(run.timeline(Side::Mouse).rowStart());
    const auto find = [&] { return chooseWindow(m_services.windows->topLevelWindows(), *mark); };
    FollowShift shift;
    std::optional<WindowInfo> window = find();
    if (!window) {
        shift.waited = true;
        if (m_services.policies)
            window = m_services.policies->windowWait(
                durationCell, row.policy,
                CoreMessage::about(MessageKind::WaitForWindow, windowName(*mark)), find, stop);
    }
    if (window) {
        shift.dx = window->x + mark->dx - x;
        shift.dy = window->y + mark->dy - y;
    } else if (!stop.stopRequested()) {
        CoreMessage missing = CoreMessage::stamped(MessageKind::WindowNotFound);
        missing.subject = windowName(*mark);
        m_services.state.window.appendLog(missing);
    }
    shift.endedUs = m_services.waiter.nowUs();
    run.releaseKeys(shift.endedUs);
    return shift;
}

void WindowFollower::holdKeysBeforeNext(PlaybackRun& run, EventTable& list, int row,
                                        const MouseRowView& cells) const
{
    // Checked first: without the option a row costs nothing more than before.
    if (!m_services.windows || !m_services.state.menu.followWindows.load() || !run.active() ||
        row + 1 >= list.rowCount())
        return;
    if (!follows(MouseRowView::of(list.row(row + 1))))
        return;
    const ListTimeline& timeline = run.timeline(Side::Mouse);
    run.holdKeysFrom(cells.duration.policy == PolicyKind::None ? timeline.at(cells.duration.ms)
                                                               : timeline.rowStart());
}

} // namespace vorlen
