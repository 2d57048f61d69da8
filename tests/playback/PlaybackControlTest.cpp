/*
 * Starts, interrupts and destroys playback from the test thread and checks the run state, buttons,
 * log and injected input around each call. Many tests first bring the players to a known point:
 * rows of 7777 match the waiter's holdMs, so the players stay there until an interrupt. A refused
 * action shows only by what does not happen, so such tests pause briefly and then look at the
 * actions. Later tests cover the timeout run, loops with a set number of passes and, on Linux, the
 * scheduling class of the players.
 */
#include "PlaybackTestSupport.h"
#include "messages/MessageText.h"

#include <algorithm>
#ifdef __linux__
#include <sched.h>
#endif

using namespace vorlen;
using namespace vorlen::test;

namespace {

class PlaybackControlTest : public PlaybackFixture {
protected:
    // A run that stays on its first rows until released: a held left button and a held key.
    void addHoldingRows()
    {
        waiter.holdMs = 7777;
        addMouseRow(state.mouseList, "7777", "鼠标左键按下", "5", "6");
        addMouseRow(state.mouseList, "5", "鼠标左键放开", "5", "6");
        addKeyRow(state.keyboardList, "7777", "1", "65");
        addKeyRow(state.keyboardList, "5", "2", "65");
    }
    // Once both sides hold, the button and the key of the first rows are already down, since each
    // row acts before it waits. Tests call this before an interrupt so that there is something to
    // release.
    bool bothSidesHolding()
    {
        return eventually([&] { return waiter.holding() == 2; });
    }
    std::vector<std::string> callsAfter(size_t from) const
    {
        const auto calls = view.calls();
        return std::vector<std::string>(
            calls.begin() + static_cast<long>(std::min(from, calls.size())), calls.end());
    }
};

TEST_F(PlaybackControlTest, HotkeyTogglesStartAndInterruptAndReleaseWhatTheRunHolds)
{
    addHoldingRows();
    makePlayback().toggleFromHotkey(false);
    // Checked without waiting: the toggle has set captions, buttons and lists by the time it
    // returns.
    EXPECT_EQ(state.run.caption(Button::Demo), "终止(F2)");
    EXPECT_TRUE(state.run.button(Button::Demo).down);
    EXPECT_FALSE(state.run.button(Button::Monitor).enabled);
    EXPECT_FALSE(state.run.button(Button::Loop).enabled);
    EXPECT_FALSE(state.mouseList.isEnabled());
    EXPECT_TRUE(state.playbackActive.load());
    ASSERT_TRUE(bothSidesHolding());

    playback->toggleFromHotkey(false);
    const auto held = injector.fake().actions();
    EXPECT_TRUE(heldAfter(held).empty()) << "the interrupt released the left button and key 65";
    // Exactly one release for key 65, made by the interrupt; row 1, which also releases it, is
    // never reached.
    EXPECT_EQ(
        std::count(held.begin(), held.end(),
                   InjectedAction{InjectedAction::Kind::Key, 0, 0, MouseButton::Left, 65, false}),
        1);
    EXPECT_TRUE(logLines().back().starts_with("已中断演示 "));
    EXPECT_EQ(state.run.caption(Button::Demo), "演示(F2)");
    EXPECT_FALSE(state.run.button(Button::Demo).down);
    EXPECT_FALSE(state.playbackActive.load());
    EXPECT_FALSE(state.run.busy());
    EXPECT_TRUE(state.mouseList.isEnabled());
    EXPECT_EQ(state.window.indicatorText(), "中断演示!");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(injector.fake().actions().size(), held.size())
        << "nothing injected after the interrupt returned";
    EXPECT_FALSE(playback->mainRun().workers().busy());
}

TEST_F(PlaybackControlTest, AStartAfterAnInterruptBeginsAtRowZero)
{
    addHoldingRows();
    makePlayback().toggleFromHotkey(false);
    ASSERT_TRUE(bothSidesHolding());
    playback->interruptDemo(false);
    // Drops the first run's lines, so what is found below comes from the second start. Row 0
    // holds, so the move to 5,6 cannot be that of row 1, which has the same position.
    timeline.clear();
    playback->toggleFromHotkey(false);
    ASSERT_TRUE(bothSidesHolding());
    playback->interruptDemo(false);
    const auto lines = timeline.all();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "move 5,6"), lines.end());
    EXPECT_EQ(timeline.threadOf("key 65 down").front(), "key 65 down")
        << "keyboard row 0 played again";
}

TEST_F(PlaybackControlTest, EachRunButtonIgnoresItsHotkeyWhileTheOtherKindRuns)
{
    addHoldingRows();
    makePlayback().toggleFromHotkey(true); // loop: F2's button is disabled
    ASSERT_TRUE(bothSidesHolding());
    playback->toggleFromHotkey(false);
    // F2 is ignored: its caption still offers a start and the loop goes on. Only the hotkey of the
    // running kind, F3 here, interrupts.
    EXPECT_EQ(state.run.caption(Button::Demo), "演示(F2)");
    EXPECT_TRUE(state.playbackActive.load());
    playback->toggleFromHotkey(true);
    EXPECT_FALSE(state.playbackActive.load());

    playback->toggleFromHotkey(false); // once: F3's button is disabled
    ASSERT_TRUE(bothSidesHolding());
    playback->toggleFromHotkey(true);
    EXPECT_EQ(state.run.caption(Button::Loop), "循环演示(F3)");
    EXPECT_TRUE(state.playbackActive.load());
    playback->interruptDemo(false);
}

TEST_F(PlaybackControlTest, StartsLogAndResetInTheOrderOfTheirControl)
{
    struct Case {
        bool button;
        bool loop;
        std::string log;
        std::string caption;
        bool busyAfterLog; // the reset (Busy) comes after the log line
    };
    const Case cases[] = {
        {false, false, "开始演示 ", "终止(F2)", false},
        {false, true, "开始演示 ", "终止循环(F3)", true},
        {true, false, "演示中", "终止(F2)", true},
        {true, true, "循环播放中", "终止循环(F3)", true},
    };
    addHoldingRows();
    makePlayback();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log + c.caption);
        // The view keeps the calls of all cases, so the count before each start marks where this
        // one's calls begin.
        const size_t before = view.calls().size();
        // Each case starts and, further down, interrupts with the same control and the same loop
        // value. Every start plays from row zero, so all four cases can share the same rows.
        c.button ? playback->toggleFromButton(c.loop) : playback->toggleFromHotkey(c.loop);
        const Button button = c.loop ? Button::Loop : Button::Demo;
        EXPECT_EQ(state.run.caption(button), c.caption);
        EXPECT_EQ(state.run.button(button).down, !c.button) << "only the hotkey flips the button";
        const auto calls = callsAfter(before);
        const auto log = std::find_if(calls.begin(), calls.end(),
                                      [](auto& call) { return call.starts_with("log "); });
        ASSERT_NE(log, calls.end());
        EXPECT_TRUE(log->starts_with("log " + c.log));
        // Searches from the log line on: a "controls" entry found there means a reset after the
        // log. Only the single pass started by hotkey has none.
        EXPECT_EQ(std::find(log, calls.end(), "controls") != calls.end(), c.busyAfterLog);
        ASSERT_TRUE(bothSidesHolding());
        c.button ? playback->toggleFromButton(c.loop) : playback->toggleFromHotkey(c.loop);
        EXPECT_FALSE(state.playbackActive.load());
        EXPECT_EQ(state.run.caption(button), c.loop ? "循环演示(F3)" : "演示(F2)");
    }
}

TEST_F(PlaybackControlTest, DemoThisItemOnSubListPlaysTheActionOnly)
{
    addMouseRow(state.subList, "500", "鼠标左键按下", "7", "8");
    // The row to play is taken from the list's selection, so one has to be set before the call.
    state.subList.setSelection(0);
    makePlayback().demoThisItem(ListKind::Sub);
    // The status text is read without waiting, so it has to be set before the call returns,
    // whether or not the worker has finished.
    EXPECT_TRUE(messageTextUtf8(state.window.statusField(0)).starts_with("演示已执行 "));
    ASSERT_TRUE(eventually([&] { return !playback->mainRun().workers().busy(); }));
    EXPECT_TRUE(state.subList.isEnabled());
    std::vector<std::string> done;
    for (const auto& action : injector.fake().actions())
        done.push_back(describe(action));
    EXPECT_EQ(done, (std::vector<std::string>{"move 7,8", "left down"}));
    const auto lines = timeline.all();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.starts_with("until"); }),
        0)
        << "no duration is waited";
}

TEST_F(PlaybackControlTest, DemoThisItemOnATrackShowsTheRunStateAndLogsNothing)
{
    state.delayMode = DelayMode::System;
    addMouseRow(state.mouseList, "40", "鼠标移动轨迹", "512_1,512_2", "512_3,512_4");
    state.mouseList.setSelection(0);
    timeline.clear();
    const size_t before = view.calls().size();
    makePlayback().demoThisItem(ListKind::Mouse);
    ASSERT_TRUE(eventually([&] { return !playback->mainRun().workers().busy(); }));
    // Two points share 40, so the step is 20. The wait until 40 that would end this row in a list
    // run is left out, and no select line appears.
    EXPECT_EQ(timeline.all(), (std::vector<std::string>{"move 1,3", "until 20 mode 1", "move 2,4"}))
        << "a row played alone starts its own timeline and does not wait out its duration";
    EXPECT_EQ(state.window.indicatorText(), "空闲中...")
        << "\"演示\" then \"空闲\": the indicator no longer says it plays";
    EXPECT_FALSE(state.run.busy()) << "\"空闲\" at the track's end";
    EXPECT_TRUE(state.run.button(Button::Monitor).enabled);
    for (const auto& call : callsAfter(before))
        EXPECT_FALSE(call.starts_with("log ")) << call;
}

TEST_F(PlaybackControlTest, DemoThisItemIsRefusedDuringADemonstration)
{
    addHoldingRows();
    // The sub list's row presses the right button, which the running lists never do, so a "right
    // down" among the actions could come only from demoThisItem.
    addMouseRow(state.subList, "5", "鼠标右键按下", "9", "9");
    state.subList.setSelection(0);
    makePlayback().toggleFromHotkey(false);
    ASSERT_TRUE(bothSidesHolding());
    playback->demoThisItem(ListKind::Sub);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    for (const auto& action : injector.fake().actions())
        EXPECT_NE(describe(action), "right down");
    playback->interruptDemo(false);
}

TEST_F(PlaybackControlTest, DemoThisItemIsRefusedBesideARecording)
{
    addTrackRow(state.mouseList, "40", "512_1,512_2", "512_3,512_4", "");
    state.mouseList.setSelection(0);
    addMouseRow(state.subList, "5", "鼠标右键按下", "9", "9");
    state.subList.setSelection(0);
    // The Monitor command puts the run state in Monitoring, and that state alone must refuse both
    // a track and a single action.
    ASSERT_TRUE(state.run.apply(RunCommand::Monitor));
    makePlayback();
    for (const ListKind kind : {ListKind::Mouse, ListKind::Sub}) {
        playback->demoThisItem(kind);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        EXPECT_TRUE(injector.fake().actions().empty()) << "list " << static_cast<int>(kind);
        EXPECT_EQ(state.run.state(), RunState::Monitoring);
        EXPECT_TRUE(state.subList.isEnabled());
    }
}

// The track's run state is set before the call returns, so a hotkey handled right after it
// cannot start a recording beside the track, nor another row start over it.
TEST_F(PlaybackControlTest, TrackPlayedAloneHoldsTheRunStateFromItsLaunch)
{
    waiter.holdMs = 7777;
    // Two points share 15554, so the one wait between them is 7777 and matches holdMs.
    addTrackRow(state.mouseList, "15554", "512_1,512_2", "512_3,512_4", "");
    state.mouseList.setSelection(0);
    addMouseRow(state.subList, "5", "鼠标右键按下", "9", "9");
    state.subList.setSelection(0);
    makePlayback().demoThisItem(ListKind::Mouse);
    EXPECT_EQ(state.run.state(), RunState::PlayingRow);
    EXPECT_FALSE(state.run.apply(RunCommand::Monitor));
    ASSERT_TRUE(eventually([&] { return waiter.holding() == 1; }));
    playback->demoThisItem(ListKind::Sub);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    for (const auto& action : injector.fake().actions())
        EXPECT_NE(describe(action), "right down");
    // An interrupt also ends a row played alone and brings the state back to Idle.
    playback->interruptDemo(false);
    EXPECT_EQ(state.run.state(), RunState::Idle);
}

TEST_F(PlaybackControlTest, DestroyingPlaybackReleasesHeldInput)
{
    addHoldingRows();
    makePlayback().toggleFromHotkey(false);
    ASSERT_TRUE(bothSidesHolding());
    // No interrupt is called first; destroying the object has to stop the players and release the
    // button and key by itself.
    playback.reset();
    EXPECT_TRUE(heldAfter(injector.fake().actions()).empty());
}

// Starts the timeout run from a main-run picture wait and waits until it has played.
struct TimeoutPolicies : PolicyWaiter {
    Playback* playback = nullptr;
    void pictureWait(PlaybackRun& run, Side, const std::string&, const StopToken& stop) override
    {
        // A picture wait inside the timeout run has to return at once: waiting there for the
        // timeout run to end would be waiting for itself.
        if (!run.isMain())
            return;
        playback->stopTimeoutRun();
        playback->startTimeoutRun();
        // Polls about once a millisecond and leaves early when the main run is stopped, so an
        // interrupt does not have to wait for the policy lists to finish.
        while (playback->timeoutRun().active() && stop.waitFor(std::chrono::milliseconds(1))) {
        }
    }
    void syncWait(PlaybackRun&, Side, const std::string&, const StopToken&) override {}
};

TEST_F(PlaybackControlTest, TimeoutRunPlaysThePolicyListsOnceWithTheProgramDelay)
{
    // The setting is mode 1, so mode 0 in the policy lines below shows that the timeout run does
    // not follow it.
    state.delayMode = DelayMode::System;
    waiter.advanceClock = false;
    TimeoutPolicies policies;
    addMouseRow(state.mouseList, "PS/p", "鼠标静止", "1", "1", "", "policy");
    addMouseRow(state.policyMouseList, "30", "鼠标静止", "5", "5");
    addKeyRow(state.policyKeyboardList, "40", "1", "70");
    addKeyRow(state.policyKeyboardList, "-", "2", "70");
    policies.playback = &makePlayback();
    // Has to be in place before the start, since the first mouse row already asks for the picture
    // wait.
    playback->setPolicyWaiter(policies);
    playback->toggleFromHotkey(false);
    ASSERT_TRUE(waitIdle());
    EXPECT_FALSE(playback->timeoutRun().active());
    EXPECT_EQ(timeline.threadOf("select policy-mouse 0"),
              (std::vector<std::string>{"select policy-mouse 0", "move 5,5", "until 30 mode 0"}));
    // The "-" row adds no time, so both keyboard rows end at 40.
    EXPECT_EQ(timeline.threadOf("select policy-keyboard 0"),
              (std::vector<std::string>{
                  "select policy-keyboard 0", "key 70 down", "until 40 mode 0", "delay 1 unit 1",
                  "select policy-keyboard 1", "key 70 up", "until 40 mode 0"}));
    const auto logs = logLines();
    EXPECT_EQ(logs.size(), 3u) << "TimeoutRun logs nothing";
}

} // namespace

namespace {

// A loop with a number of passes ends by itself after the last one, both lists played that
// many times; 0 keeps looping until stopped.
TEST_F(PlaybackControlTest, ALoopWithPassesEndsByItselfAfterTheLast)
{
    addMouseRow(state.mouseList, "1", "鼠标左键按下", "5", "6");
    addMouseRow(state.mouseList, "1", "鼠标左键放开", "5", "6");
    addKeyRow(state.keyboardList, "1", "1", "65");
    addKeyRow(state.keyboardList, "1", "2", "65");
    makePlayback().setLoopPasses(3);
    playback->toggleFromHotkey(true);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(state.run.state(), RunState::Idle);
    const auto actions = injector.fake().actions();
    // Each pass presses once and releases once, so counting presses alone gives the number of
    // passes, for the keyboard here and for the mouse below.
    EXPECT_EQ(
        std::count(actions.begin(), actions.end(),
                   InjectedAction{InjectedAction::Kind::Key, 0, 0, MouseButton::Left, 65, true}),
        3);
    EXPECT_EQ(std::count_if(actions.begin(), actions.end(),
                            [](const InjectedAction& a) {
                                return a.kind == InjectedAction::Kind::Button && a.down;
                            }),
              3);

    // Five passes, beyond the earlier limit of 3, show that 0 has replaced that limit and does not
    // mean an immediate end.
    playback->setLoopPasses(0);
    playback->toggleFromHotkey(true);
    EXPECT_TRUE(eventually([&] { return playback->mainRun().passesDone(Side::Mouse) >= 5; }));
    EXPECT_EQ(state.run.state(), RunState::LoopDemonstrating) << "until stopped";
    playback->interruptDemo(false);
}

#ifdef __linux__
// Notes the scheduling class of each thread that sends input.
class SchedulingProbe final : public InputInjector {
public:
    void moveCursor(int, int) override { note(); }
    CursorPos cursorPos() override { return {}; }
    void mouseButton(MouseButton, bool) override { note(); }
    bool key(int, bool) override
    {
        note();
        return true;
    }
    std::set<int> classes() const
    {
        std::lock_guard lock(m_mutex);
        return m_classes;
    }

private:
    // Runs on the thread that sends the input: 0 asks for the caller's own class. The mouse and
    // keyboard players can call it at the same time, so the mutex guards the set.
    void note()
    {
        std::lock_guard lock(m_mutex);
        m_classes.insert(sched_getscheduler(0));
    }
    mutable std::mutex m_mutex;
    std::set<int> m_classes;
};

// The list players send input as batch threads, so the server they wake does not preempt them
// on every event; the thread that started the run keeps its own class.
TEST_F(PlaybackControlTest, ListPlayersSendInputAsBatchThreads)
{
    addMouseRow(state.mouseList, "1", "鼠标左键按下", "5", "6");
    addMouseRow(state.mouseList, "1", "鼠标左键放开", "5", "6");
    addKeyRow(state.keyboardList, "1", "1", "65");
    addKeyRow(state.keyboardList, "1", "2", "65");
    SchedulingProbe probe;
    // Built directly rather than with makePlayback, so that the players send to the probe.
    playback = std::make_unique<Playback>(state, probe, waiter);
    playback->toggleFromHotkey(false);
    ASSERT_TRUE(waitIdle());
    playback.reset(); // before the probe it sends to
    // A set with this one value means that every thread that sent input had the batch class; a
    // single player left in another class would add a second value.
    EXPECT_EQ(probe.classes(), std::set<int>{SCHED_BATCH});
    // Holds only if the test process itself runs in the default class.
    EXPECT_EQ(sched_getscheduler(0), SCHED_OTHER);
}
#endif

} // namespace
