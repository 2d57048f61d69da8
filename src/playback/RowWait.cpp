#include "RowWait.h"
#include "PlaybackRun.h"
#include "PlaybackWaiter.h"
#include "PlayerServices.h"
#include "PolicyWaiter.h"
#include "app/AppState.h"

namespace vorlen {

int stepModeOf(const PlayerServices& services, const PlaybackRun& run)
{
    return run.isMain() ? services.state.delayMode.load() : 0;
}

bool waitAfterRow(const PlayerServices& services, PlaybackRun& run, Side side,
                  const std::string& durationCell, const std::string& policy,
                  const std::function<int32_t()>& duration, const StopToken& stop)
{
    // Only the first two bytes of a policy name matter.
    const std::string_view kind = std::string_view(durationCell).substr(0, 2);
    if (kind == "PS") {
        if (services.policies)
            services.policies->pictureWait(run, side, policy, stop);
    } else if (kind == "MK") {
        if (services.policies)
            services.policies->syncWait(run, side, policy, stop);
    } else {
        services.waiter.stepDelay(duration(), stepModeOf(services, run), stop);
    }
    return !stop.stopRequested();
}

} // namespace vorlen
