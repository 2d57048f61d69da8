#include "ListPlayer.h"
#include "KeyboardRowPlayer.h"
#include "MouseRowPlayer.h"
#include "PlaybackRun.h"
#include "PlaybackWaiter.h"
#include "RowText.h"
#include "RowWait.h"
#include "app/AppState.h"
#include "app/RowView.h"

#include <algorithm>

namespace vorlen {

namespace {
constexpr int32_t kPollMicroseconds = 1000;
constexpr int32_t kNextRowPauseMicroseconds = 1;
} // namespace

void ListPlayer::run(PlaybackRun& run, Side side, bool loop, const StopToken& stop)
{
    for (;;) {
        if (!playStep(run, side, stop))
            return;
        const int32_t rows = run.playedList(side).rowCount();
        const int32_t position = run.playPosition(side);
        if (position < rows - 1) {
            if (!m_services.waiter.programDelay(kNextRowPauseMicroseconds, DelayUnit::Microsecond,
                                                stop))
                return;
            run.setPlayPosition(side, position + 1);
            continue;
        }
        if (!endPass(run, side, loop, stop))
            return;
    }
}

bool ListPlayer::playStep(PlaybackRun& run, Side side, const StopToken& stop)
{
    const Side other = otherSide(side);
    if (stop.stopRequested())
        return false;
    if (run.takeRestartPending(side))
        run.setPlayPosition(side, 0);

    // The selection is the visible progress.
    EventTable& played = run.playedList(side);
    const int32_t position = run.playPosition(side);
    played.ensureVisible(position);
    played.setSelection(position);
    run.setSyncTarget(side, cellRule::peer(played.text(position, ColPeer)));

    run.setRowDone(side, false);
    run.setSingleItem(side, false);
    run.setPlayedList(side, run.ownList(side));

    if (m_services.state.menu.mouseKeyboardSync.load()) {
        // The first poll always happens; the condition is tested after it.
        if (!m_services.waiter.programDelay(kPollMicroseconds, DelayUnit::Microsecond, stop))
            return false;
        const auto otherIsThere = [&] {
            const int32_t target = run.syncTarget(side);
            return target == -1 || run.playPosition(other) >= target;
        };
        if (!otherIsThere()) {
            if (!run.waitUntil(otherIsThere, stop))
                return false;
            // Only a wait that really waited moves this list's timeline; the poll above is
            // an overhead like any other and is absorbed by the row's wait.
            reanchorSide(m_services, run, side);
        }
    }

    if (side == Side::Keyboard && !waitWhileKeysHeld(run, stop))
        return false;

    EventTable& list = run.playedList(side);
    if (side == Side::Mouse)
        MouseRowPlayer(m_services).play(run, list, position, stop);
    else
        KeyboardRowPlayer(m_services).play(run, list, position, stop);
    // The row player ran on this thread, so the row is normally done now; a row that did not
    // raise rowDone (its run was ended) keeps this step waiting until the stop.
    return run.waitUntil([&] { return run.rowDone(side); }, stop);
}

bool ListPlayer::waitWhileKeysHeld(PlaybackRun& run, const StopToken& stop)
{
    const int64_t rowStart = run.timeline(Side::Keyboard).rowStart();
    const int64_t heldFrom = run.keysHeldFrom();
    const auto free = [&] { return run.keysHeldFrom() > rowStart; };
    if (heldFrom > rowStart)
        return true;
    if (!run.waitUntil(free, stop))
        return false;
    // The mouse list goes on from the moment it found its window (or gave up); the keys keep
    // their recorded distance from the row it looked for.
    run.anchorTimeline(Side::Keyboard, run.keysReleasedAt() + (rowStart - heldFrom));
    return waitUntilDeadline(m_services, run, run.timeline(Side::Keyboard).rowStart(), stop);
}

bool ListPlayer::endPass(PlaybackRun& run, Side side, bool loop, const StopToken& stop)
{
    const Side other = otherSide(side);
    if (loop) {
        // The loop rendezvous: raise our flag, wait until the other side has finished the
        // same pass, lower its flag, start again. The pass counts make the meeting exact.
        run.setPlayPosition(side, 0);
        run.setPassFinished(side, true);
        const int64_t pass = run.passesDone(side) + 1;
        run.setPassEndUs(side, pass, m_services.waiter.nowUs());
        run.countPass(side);
        // As with the synchronisation, the first poll always happens: it also keeps a loop
        // over rows that wait nothing from spinning.
        if (!m_services.waiter.programDelay(kPollMicroseconds, DelayUnit::Microsecond, stop))
            return false;
        if (!run.waitUntil([&] { return run.passesDone(other) >= pass; }, stop))
            return false;
        run.setPassFinished(other, false);
        const int passes = run.loopPasses();
        if (passes > 0 && pass >= passes)
            return endRun(run, stop);
        // Both lists start the next pass from the moment the later one arrived; the counts
        // above order that moment before this read.
        run.anchorTimeline(side, std::max(run.passEndUs(side, pass), run.passEndUs(other, pass)));
        return true;
    }
    if (stop.stopRequested())
        return false;
    if (run.isMain())
        m_services.state.window.appendLog(CoreMessage::stamped(
            side == Side::Mouse ? MessageKind::MouseListPlayed : MessageKind::KeyboardListPlayed));
    if (side == Side::Keyboard)
        run.setPlayPosition(Side::Keyboard, 0);
    run.setPassFinished(side, true);
    if (!run.passFinished(other))
        return false; // the other side finishes the run
    return endRun(run, stop);
}

bool ListPlayer::endRun(PlaybackRun& run, const StopToken& stop)
{
    if (stop.stopRequested() || !run.claimEnd())
        return false; // the other side finishes the run
    run.setPlayPosition(Side::Keyboard, 0);
    run.setActive(false);
    if (run.isMain())
        m_services.state.run.apply(RunCommand::Idle);
    run.notifyEnded();
    return false;
}

} // namespace vorlen
