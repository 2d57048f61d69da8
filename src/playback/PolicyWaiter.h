#pragma once
#include "Side.h"
#include "app/CoreMessage.h"
#include "platform/WindowQuery.h"

#include <functional>
#include <optional>
#include <string>

namespace vorlen {

class PlaybackRun;
class StopToken;

// What a policy row waits for instead of its duration. The run's players call it on their
// worker thread with the row's policy text; it returns when the wait is over or when `stop`
// is requested (every wait inside must wake on it). The default waits for nothing.
class PolicyWaiter {
public:
    virtual ~PolicyWaiter() = default;
    // A row whose duration cell starts with "PS": wait for a picture to show up or go.
    virtual void pictureWait(PlaybackRun& run, Side side, const std::string& policy,
                             const StopToken& stop) = 0;
    // A row whose duration cell starts with "MK": wait for a list player to reach a row.
    virtual void syncWait(PlaybackRun& run, Side side, const std::string& policy,
                          const StopToken& stop) = 0;
    // A followed row's window is not open (see WindowFollower): looks again with `find` every
    // 100 ms, telling the status bar `what` it waits for, until it finds the window, the
    // row's timeout has passed (its picture policy's timeout where it handles one, otherwise
    // the setting `window-wait`) or `stop` is requested. The default looks once more.
    using WindowFinder = std::function<std::optional<WindowInfo>()>;
    virtual std::optional<WindowInfo> windowWait(const std::string& durationCell,
                                                 const std::string& policy, const CoreMessage& what,
                                                 const WindowFinder& find, const StopToken& stop)
    {
        (void)durationCell, (void)policy, (void)what, (void)stop;
        return find();
    }
};

// Until policies are evaluated, policy rows go on at once.
class NoPolicyWaiter final : public PolicyWaiter {
public:
    void pictureWait(PlaybackRun&, Side, const std::string&, const StopToken&) override {}
    void syncWait(PlaybackRun&, Side, const std::string&, const StopToken&) override {}
};

} // namespace vorlen
