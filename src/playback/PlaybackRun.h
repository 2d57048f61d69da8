#pragma once
#include "ListTimeline.h"
#include "RunInjector.h"
#include "RunSide.h"
#include "RunSignal.h"
#include "RunWorkers.h"
#include "Side.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>

namespace vorlen {

class EventTable;

enum class RunKind { Main, Timeout };

// The state of one playback of a mouse list and a keyboard list: a `RunKind::Main` run plays
// the visible lists, a `RunKind::Timeout` run the two hidden policy lists. Flags and positions are
// atomics polled by the other side and by policy waits; every change goes through a setter that
// wakes those waits.
class PlaybackRun {
public:
    // `runActive` is the run's active flag; the main run shares `AppState::playbackActive`,
    // which the menus read.
    PlaybackRun(RunKind kind, EventTable& mouseList, EventTable& keyboardList,
                std::atomic<bool>& runActive, InputInjector& injector);
    PlaybackRun(const PlaybackRun&) = delete;
    PlaybackRun& operator=(const PlaybackRun&) = delete;

    RunKind kind() const { return m_kind; }
    bool isMain() const { return m_kind == RunKind::Main; }
    // The list this run plays on the side (`playedList` may point elsewhere for a while).
    EventTable& ownList(Side side) const { return sideOf(side).ownList; }

    bool active() const { return m_runActive.load(); }
    void setActive(bool active) { change(m_runActive, active); }

    // Everything a fresh start needs, in one step: `active()` raised, both passes unfinished,
    // `rowDone` and `singleItem` lowered, the pass counts, the track lock, the end claim and the
    // unmapped-key log cleared, each side back on its own list. A main run's players go back to
    // row 0 at their first step (`restartPending`), a timeout run's positions are 0 at once. Called
    // while no worker is alive.
    void reset();

    EventTable& playedList(Side side) const { return *sideOf(side).playedList.load(); }
    void setPlayedList(Side side, EventTable& list) { change(sideOf(side).playedList, &list); }

    int32_t playPosition(Side side) const { return sideOf(side).playPosition.load(); }
    void setPlayPosition(Side side, int32_t position)
    {
        change(sideOf(side).playPosition, position);
    }
    int32_t syncTarget(Side side) const { return sideOf(side).syncTarget.load(); }
    void setSyncTarget(Side side, int32_t target) { change(sideOf(side).syncTarget, target); }
    bool rowDone(Side side) const { return sideOf(side).rowDone.load(); }
    void setRowDone(Side side, bool done) { change(sideOf(side).rowDone, done); }
    bool passFinished(Side side) const { return sideOf(side).passFinished.load(); }
    void setPassFinished(Side side, bool finished) { change(sideOf(side).passFinished, finished); }
    // Passes a side has completed in a loop since the start. The loop rendezvous waits on these:
    // a side that laps the other before it has woken would otherwise find its own flag still
    // raised and run one pass ahead.
    int64_t passesDone(Side side) const { return sideOf(side).passesDone.load(); }
    void countPass(Side side);
    // When the side finished loop pass `pass`, on the waiter's clock: the rendezvous ends when
    // the later of the two sides arrives, and both lists go on from that moment.
    int64_t passEndUs(Side side, int64_t pass) const
    {
        return sideOf(side).passEndUs[passSlot(pass)].load();
    }
    void setPassEndUs(Side side, int64_t pass, int64_t nowUs)
    {
        change(sideOf(side).passEndUs[passSlot(pass)], nowUs);
    }
    // Reads and clears `restartPending` in one step.
    bool takeRestartPending(Side side);
    bool singleItem(Side side) const { return sideOf(side).singleItem.load(); }
    void setSingleItem(Side side, bool single) { change(sideOf(side).singleItem, single); }

    // The replay speed: recorded times are divided by it (1 plays at the recorded pace). Set
    // while no worker is alive.
    double speed() const { return m_speed.load(); }
    void setSpeed(double speed) { m_speed.store(speed); }
    // A loop ends by itself after this many passes; 0 loops until stopped.
    int loopPasses() const { return m_loopPasses.load(); }
    void setLoopPasses(int passes) { m_loopPasses.store(passes); }
    // The side's place on the replay's clock; only the side's own player uses it once the run
    // has started.
    ListTimeline& timeline(Side side) { return sideOf(side).timeline; }
    // Anchors the side's timeline at `nowUs` with the run's speed.
    void anchorTimeline(Side side, int64_t nowUs) { timeline(side).anchor(nowUs, speed()); }

    // Whoever gets true ends the pass of a single demonstration; the other side may see both
    // sides finished at the same moment, and the run must end only once.
    bool claimEnd() { return !m_endClaimed.exchange(true); }

    // Called on the worker that ends a single demonstration by itself (never on an interrupt),
    // so a caller can wait for the end without polling. Set while no worker is alive.
    void setEndListener(std::function<void()> listener) { m_endListener = std::move(listener); }
    void notifyEnded() const
    {
        if (m_endListener)
            m_endListener();
    }

    // A track is replayed by one worker at a time. Waiting for it wakes on stop;
    // returns false then.
    bool lockTrack(const StopToken& stop);
    void unlockTrack() { change(m_trackHeld, false); }

    // While the mouse list finds a followed row's window, keyboard rows that start at or after
    // `fromUs` (the waiter's clock) wait: keys typed before the window is found would land in
    // another window. Raised by the mouse player, released at `atUs` once the window is found
    // or given up; the held keys then keep their recorded distance from the hold's start.
    static constexpr int64_t kKeysFree = INT64_MAX;
    void holdKeysFrom(int64_t fromUs) { change(m_keysHeldFrom, fromUs); }
    void releaseKeys(int64_t atUs)
    {
        m_keysReleasedAt.store(atUs); // before the change, which wakes the keyboard
        change(m_keysHeldFrom, kKeysFree);
    }
    int64_t keysHeldFrom() const { return m_keysHeldFrom.load(); }
    int64_t keysReleasedAt() const { return m_keysReleasedAt.load(); }

    // True the first time a key code that this keyboard lacks is met since the run started.
    bool firstUnmappedKey(int vk);

    // Waits until pred() holds, woken by every change made through the setters above and by
    // a stop request; false when stopped.
    template <typename Pred> bool waitUntil(Pred pred, const StopToken& stop)
    {
        return m_signal.waitUntil(pred, stop);
    }

    RunWorkers& workers() { return m_workers; }
    RunInjector& input() { return m_input; }
    RunSignal& signal() { return m_signal; }

private:
    RunSide& sideOf(Side side) { return side == Side::Mouse ? m_mouse : m_keyboard; }
    const RunSide& sideOf(Side side) const { return side == Side::Mouse ? m_mouse : m_keyboard; }
    static size_t passSlot(int64_t pass) { return static_cast<size_t>(pass % 2); }

    // The one way a watched field changes: a waiter is woken whenever its value is new.
    template <typename T> void change(std::atomic<T>& field, T value)
    {
        if (field.exchange(value) != value)
            m_signal.notify();
    }

    const RunKind m_kind;
    std::atomic<bool>& m_runActive;
    RunSide m_mouse;
    RunSide m_keyboard;
    std::atomic<double> m_speed{ListTimeline::kNormalSpeed};
    std::atomic<int> m_loopPasses{0};
    std::atomic<bool> m_endClaimed{false};
    std::atomic<bool> m_trackHeld{false};
    std::atomic<int64_t> m_keysHeldFrom{kKeysFree};
    std::atomic<int64_t> m_keysReleasedAt{0};
    std::function<void()> m_endListener;
    std::mutex m_unmappedMutex;
    std::set<int> m_unmappedKeys;
    RunSignal m_signal;
    RunInjector m_input;
    RunWorkers m_workers; // last: its destructor joins workers that use the members above
};

} // namespace vorlen
