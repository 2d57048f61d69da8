#pragma once
#include "TimeoutHandler.h"
#include "automation/SearchRect.h"
#include "playback/DelayWaiter.h"
#include "playback/PolicyWaiter.h"

#include <functional>

namespace vorlen {

class AppState;
class PictureSearch;
class Playback;
class PlaybackWaiter;
class ScreenAutomation;
class ScriptFiles;
struct PicturePolicy;
class WaitStatus;

// Evaluates the policy rows of both runs: picture waits that poll the screen every 100 ms
// (with timeout handling for the main run), and waits for the other list's player. Called by the
// row players on their worker threads, several at once; every wait ends as soon as the run's
// stop is requested. Must outlive the Playback workers that call it.
class PolicyEvaluator final : public PolicyWaiter {
public:
    // Polls wait for real.
    PolicyEvaluator(AppState& state, ScreenAutomation& automation, PictureSearch& search,
                    ScriptFiles& files, Playback& playback);
    // Polls wait through `waiter` (tests control time with it).
    PolicyEvaluator(AppState& state, ScreenAutomation& automation, PictureSearch& search,
                    ScriptFiles& files, Playback& playback, PlaybackWaiter& waiter);
    PolicyEvaluator(const PolicyEvaluator&) = delete;
    PolicyEvaluator& operator=(const PolicyEvaluator&) = delete;

    // main-run rows and timeout-run mouse rows search with FindPicture, and only
    // main-run rows handle a timeout; timeout-run keyboard rows search the picture file's bytes
    // with PictureSearch and never time out.
    void pictureWait(PlaybackRun& run, Side side, const std::string& policy,
                     const StopToken& stop) override;
    // Waits until the watched player of the same run is on the policy's row or later; a
    // position already reached does not wait at all.
    void syncWait(PlaybackRun& run, Side side, const std::string& policy,
                  const StopToken& stop) override;
    // Polls as a picture wait does; the timeout is the row's picture policy's when it handles
    // one (no timeout script is run: the row then plays at its recorded place), otherwise
    // `window-wait`.
    std::optional<WindowInfo> windowWait(const std::string& durationCell, const std::string& policy,
                                         const CoreMessage& what, const WindowFinder& find,
                                         const StopToken& stop) override;

private:
    void findPictureWait(const PicturePolicy& policy, bool mayHandleTimeout, const StopToken& stop);
    void pictureSearchWait(const PicturePolicy& policy, const StopToken& stop);
    // Where picture policies look: the whole desktop, in desktop positions.
    SearchRect desktopArea() const;
    // Searches, then waits 100 ms, then runs `afterDelay` with the number of polls so far (it
    // may end the wait by returning false), until the search has seen the picture shown (or
    // gone, unless `untilShown`). `status` tells the user meanwhile.
    void poll(const std::function<bool()>& isShown, bool untilShown,
              const std::function<bool(long long tries)>& afterDelay, WaitStatus& status,
              const StopToken& stop);

    AppState& m_state;
    ScreenAutomation& m_automation;
    PictureSearch& m_search;
    DelayWaiter m_delayWaiter;
    PlaybackWaiter& m_waiter;
    TimeoutHandler m_timeouts;
};

} // namespace vorlen
