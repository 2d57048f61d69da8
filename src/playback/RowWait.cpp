/*
 * Decides how long a side waits once its row has acted. A policy row hands the wait to the policy
 * waiter, while other rows wait for the deadline their side's timeline gives. Those deadline waits
 * take their delay mode from the kind of run.
 */
#include "RowWait.h"
#include "PlaybackRun.h"
#include "PlaybackWaiter.h"
#include "PlayerServices.h"
#include "PolicyWaiter.h"
#include "RowText.h"
#include "app/AppState.h"
#include "app/RowView.h"

namespace vorlen {

DelayMode stepModeOf(const PlayerServices& services, const PlaybackRun& run)
{
    return run.isMain() ? services.state.delayMode.load() : DelayMode::Program;
}

bool waitUntilDeadline(const PlayerServices& services, const PlaybackRun& run, int64_t deadlineUs,
                       const StopToken& stop)
{
    return services.waiter.stepUntil(deadlineUs, stepModeOf(services, run), stop);
}

void reanchorSide(const PlayerServices& services, PlaybackRun& run, Side side)
{
    run.anchorTimeline(side, services.waiter.nowUs());
}

bool waitAfterRow(const PlayerServices& services, PlaybackRun& run, Side side,
                  const std::string& durationCell, const std::string& policy, const StopToken& stop)
{
    const DurationCell duration = cellRule::duration(durationCell);
    const PolicyKind kind = duration.policy;
    if (kind != PolicyKind::None) {
        // Without a policy waiter the row goes on at once, but still re-anchors below.
        if (services.policies) {
            if (kind == PolicyKind::Picture)
                services.policies->pictureWait(run, side, policy, stop);
            else
                services.policies->syncWait(run, side, policy, stop);
        }
        // Times the following rows from now; counted from before the wait, their deadlines could
        // already have passed.
        reanchorSide(services, run, side);
    } else {
        const int64_t end = run.timeline(side).endRow(duration.ms);
        waitUntilDeadline(services, run, end, stop);
    }
    // Asks the token rather than a wait's result, because the policy waits return nothing.
    return !stop.stopRequested();
}

} // namespace vorlen
