#pragma once
#include "ListTimeline.h"
#include "RunInjector.h"
#include "RunSignal.h"
#include "RunWorkers.h"
#include "Side.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>

namespace vorlen {

class EventTable;

enum class RunKind { Main, Timeout };

// The state of one playback of a mouse list and a keyboard list: MainRun plays the visible
// lists, TimeoutRun the two hidden policy lists. Flags and positions are atomics polled by
// the other side and by policy waits; every change that a wait may watch goes through a
// setter that wakes those waits.
class PlaybackRun {
public:
    // `runActive` is the run's RunActive flag; MainRun shares it with AppState, where the menus
    // read it.
    PlaybackRun(RunKind kind, EventTable& mouseList, EventTable& keyboardList,
                std::atomic<bool>& runActive, InputInjector& injector);
    PlaybackRun(const PlaybackRun&) = delete;
    PlaybackRun& operator=(const PlaybackRun&) = delete;

    RunKind kind() const { return m_kind; }
    bool isMain() const { return m_kind == RunKind::Main; }
    // The list this run plays on the side (PlayedList may point elsewhere for a while).
    EventTable& ownList(Side side) const
    {
        return side == Side::Mouse ? m_mouseList : m_keyboardList;
    }

    bool active() const { return m_runActive.load(); }
    void setActive(bool active);

    EventTable& playedList(Side side) const { return *m_playedList[sideIndex(side)].load(); }
    void setPlayedList(Side side, EventTable& list) { m_playedList[sideIndex(side)].store(&list); }

    int32_t playPosition(Side side) const { return m_playPosition[sideIndex(side)].load(); }
    void setPlayPosition(Side side, int32_t position);
    int32_t syncTarget(Side side) const { return m_syncTarget[sideIndex(side)].load(); }
    void setSyncTarget(Side side, int32_t target) { m_syncTarget[sideIndex(side)].store(target); }
    bool rowDone(Side side) const { return m_rowDone[sideIndex(side)].load(); }
    void setRowDone(Side side, bool done);
    bool passFinished(Side side) const { return m_passFinished[sideIndex(side)].load(); }
    void setPassFinished(Side side, bool finished);
    // Passes a side has completed in a loop since the start. The loop rendezvous waits on these:
    // a side that laps the other before it has woken would otherwise find its own flag still
    // raised and run one pass ahead.
    int64_t passesDone(Side side) const { return m_passesDone[sideIndex(side)].load(); }
    void countPass(Side side);
    // When the side finished loop pass `pass`, on the waiter's clock: the rendezvous ends when
    // the later of the two sides arrives, and both lists go on from that moment. A side is
    // never more than one pass ahead of the other, so two slots per side keep both passes.
    int64_t passEndUs(Side side, int64_t pass) const { return passEndSlot(side, pass).load(); }
    void setPassEndUs(Side side, int64_t pass, int64_t nowUs)
    {
        passEndSlot(side, pass).store(nowUs);
    }
    // Reads and clears RestartPending in one step.
    bool takeRestartPending(Side side) { return m_restartPending[sideIndex(side)].exchange(false); }
    void setRestartPending(Side side, bool pending)
    {
        m_restartPending[sideIndex(side)].store(pending);
    }
    bool singleItem(Side side) const { return m_singleItem[sideIndex(side)].load(); }
    void setSingleItem(Side side, bool single) { m_singleItem[sideIndex(side)].store(single); }

    // The replay speed: recorded times are divided by it (1 plays at the recorded pace). Set
    // while no worker is alive.
    double speed() const { return m_speed.load(); }
    void setSpeed(double speed) { m_speed.store(speed); }
    // The side's place on the replay's clock; only the side's own player uses it once the run
    // has started.
    ListTimeline& timeline(Side side) { return m_timeline[sideIndex(side)]; }
    // Anchors the side's timeline at `nowUs` with the run's speed.
    void anchorTimeline(Side side, int64_t nowUs) { timeline(side).anchor(nowUs, speed()); }

    // Whoever gets true ends the pass of a single demonstration; the other side may see both
    // sides finished at the same moment, and the run must end only once.
    bool claimEnd() { return !m_endClaimed.exchange(true); }
    // Clears what a fresh start needs beyond the behaviour's own reset (the end claim, RowDone,
    // SingleItem, the pass counts, the track lock, the unmapped-key log). Called while no
    // worker is alive.
    void prepareStart();

    // Called on the worker that ends a single demonstration by itself (never on an interrupt),
    // so a caller can wait for the end without polling. Set while no worker is alive.
    void setEndListener(std::function<void()> listener) { m_endListener = std::move(listener); }
    void notifyEnded() const
    {
        if (m_endListener)
            m_endListener();
    }

    // TrackLock: a track is replayed by one worker at a time. Waiting for it wakes on stop;
    // returns false then.
    bool lockTrack(const StopToken& stop);
    void unlockTrack();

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
    std::atomic<int64_t>& passEndSlot(Side side, int64_t pass) const
    {
        return m_passEndUs[static_cast<size_t>(sideIndex(side) * 2 + pass % 2)];
    }

    const RunKind m_kind;
    EventTable& m_mouseList;
    EventTable& m_keyboardList;
    std::atomic<bool>& m_runActive;
    std::array<std::atomic<EventTable*>, 2> m_playedList;
    std::array<std::atomic<int32_t>, 2> m_playPosition{};
    std::array<std::atomic<int32_t>, 2> m_syncTarget{};
    std::array<std::atomic<bool>, 2> m_rowDone{};
    std::array<std::atomic<bool>, 2> m_passFinished{};
    std::array<std::atomic<bool>, 2> m_restartPending{};
    std::array<std::atomic<bool>, 2> m_singleItem{};
    std::array<std::atomic<int64_t>, 2> m_passesDone{};
    mutable std::array<std::atomic<int64_t>, 4> m_passEndUs{};
    std::array<ListTimeline, 2> m_timeline{};
    std::atomic<double> m_speed{ListTimeline::kNormalSpeed};
    std::atomic<bool> m_endClaimed{false};
    std::atomic<bool> m_trackHeld{false};
    std::function<void()> m_endListener;
    std::mutex m_unmappedMutex;
    std::set<int> m_unmappedKeys;
    RunSignal m_signal;
    RunInjector m_input;
    RunWorkers m_workers; // last: its destructor joins workers that use the members above
};

} // namespace vorlen
