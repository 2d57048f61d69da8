#pragma once
#include "DelayWaiter.h"
#include "PlaybackRun.h"
#include "PlayerServices.h"
#include "PolicyWaiter.h"
#include "app/ListColumns.h"

namespace vorlen {

class AppState;
class InputInjector;

// Playback control: starting a demonstration once or in a loop (buttons and hotkeys F2/F3),
// interrupting it, playing one row alone, and the second run a picture policy starts on
// timeout. Owns the main run and the timeout run. The public functions are called on the GUI thread
// (startTimeoutRun/stopTimeoutRun from a main-run policy wait); they never wait for the GUI.
class Playback {
public:
    // Waits for real (DelayWaiter).
    Playback(AppState& state, InputInjector& injector);
    // Waits through `waiter` (tests pass one that records the waits and moves a fake clock).
    Playback(AppState& state, InputInjector& injector, PlaybackWaiter& waiter);
    // Stops both runs and releases whatever they hold, without logging.
    ~Playback();
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    // Set before the first run; the default waits for nothing.
    void setPolicyWaiter(PolicyWaiter& policies);
    // Set before the first run; without one "跟随窗口" has nothing to follow.
    void setWindowQuery(WindowQuery* windows) { m_services.windows = windows; }

    // Divides every recorded time by `speed` (1 plays at the recorded pace); applies from the
    // next start.
    void setSpeed(double speed);
    // The passes a loop of the main run makes before it ends by itself (0: until stopped);
    // applies from the next pass.
    void setLoopPasses(int passes) { m_mainRun.setLoopPasses(passes); }

    // A click on "demoButton" (loop false) or "loopButton" (loop true).
    void toggleFromButton(bool loop);
    // The hotkey F2 (loop false) or F3 (loop true).
    void toggleFromHotkey(bool loop);
    // Ends the main run and the timeout run at once; when it returns, no worker of theirs
    // acts any more and every key and button they held has been released. `exiting` is true
    // when the program ends.
    void interruptDemo(bool exiting);
    // "演示该项": plays the selected row of `mouseList` or `subList` alone.
    void demoThisItem(ListKind list);

    // The start of the timeout run by a timeout: plays the two policy lists once, ending an earlier
    // timeout run first. Call from a main-run worker or the GUI thread.
    void startTimeoutRun();
    // Ends the timeout run's workers (as interruptDemo does) before its lists are reloaded.
    void stopTimeoutRun();

    // True once a start found no thread for a player; that run was interrupted and logged.
    bool startFailed() const { return m_startFailed.load(); }

    PlaybackRun& mainRun() { return m_mainRun; }
    PlaybackRun& timeoutRun() { return m_timeoutRun; }
    const PlayerServices& services() const { return m_services; }

private:
    enum class StartKind { Hotkey, Button };

    // Ends the run the button shows running, or starts it.
    void toggle(bool loop, StartKind kind);
    void startMainRun(bool loop, StartKind kind);
    void resetMainRun();
    // Ends a run's workers; when some were still running, releases what the run holds.
    void endWorkers(PlaybackRun& run);
    void launchPlayers(PlaybackRun& run, bool loop, Side first);
    void reportNoThread(PlaybackRun& run, const std::string& failure);

    AppState& m_state;
    DelayWaiter m_delayWaiter;
    NoPolicyWaiter m_noPolicies;
    PlayerServices m_services;
    std::atomic<bool> m_timeoutActive{false};
    std::atomic<bool> m_startFailed{false};
    PlaybackRun m_mainRun;
    PlaybackRun m_timeoutRun;
};

} // namespace vorlen
