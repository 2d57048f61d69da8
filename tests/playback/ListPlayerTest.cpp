/*
 * Plays mouse and keyboard lists through a fake waiter and a fake injector and checks the order of
 * what each player did. The shared timeline records row selections, input and waits; tests often
 * read it for one thread with threadOf, because the two sides interleave differently from run to
 * run. Tests that need a player stopped at a known point set holdMs to a row's duration, wait
 * until holding() shows that the side has arrived, and then release or interrupt it.
 */
#include "PlaybackTestSupport.h"

#include <algorithm>

using namespace vorlen;
using namespace vorlen::test;

namespace {

// Index of the first entry at or after `from` that starts with the prefix, or -1.
int indexOf(const std::vector<std::string>& lines, const std::string& prefix, size_t from = 0)
{
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].starts_with(prefix))
            return static_cast<int>(i);
    return -1;
}

class ListPlayerTest : public PlaybackFixture {};

TEST_F(ListPlayerTest, MixedListsPlayInOrderAndEndThePass)
{
    state.delayMode = DelayMode::System;
    // With the clock held still, each deadline is the plain sum of the durations so far: 100, 150,
    // 150 and 180 for the mouse, where the "-" row adds nothing.
    waiter.advanceClock = false;
    addMouseRow(state.mouseList, "100", "鼠标静止", "10", "20");
    addMouseRow(state.mouseList, "50", "鼠标左键按下", "30", "40");
    addMouseRow(state.mouseList, "-", "★鼠标左键放开", "31", "41");
    addMouseRow(state.mouseList, "30", "鼠标中键按下", "1", "2"); // no trailing blank: no match
    addKeyRow(state.keyboardList, "200", "1", "65");
    addKeyRow(state.keyboardList, "-", "★2", "65");
    addKeyRow(state.keyboardList, "40", "", "");

    makePlayback().toggleFromHotkey(false);
    ASSERT_TRUE(waitIdle());

    // The delay of 1 stands between rows only, so the last row ends with its deadline. Row 3
    // matches no action, yet it is selected and its 30 is still waited out.
    EXPECT_EQ(timeline.threadOf("select mouse 0"),
              (std::vector<std::string>{
                  "select mouse 0", "move 10,20", "until 100 mode 1", "delay 1 unit 1",
                  "select mouse 1", "move 30,40", "left down", "until 150 mode 1", "delay 1 unit 1",
                  "select mouse 2", "move 31,41", "left up", "until 150 mode 1", "delay 1 unit 1",
                  "select mouse 3", "until 180 mode 1"}));
    // Keyboard rows end at their deadline exactly as mouse rows do.
    EXPECT_EQ(timeline.threadOf("select keyboard 0"),
              (std::vector<std::string>{"select keyboard 0", "key 65 down", "until 200 mode 1",
                                        "delay 1 unit 1", "select keyboard 1", "key 65 up",
                                        "until 200 mode 1", "delay 1 unit 1", "select keyboard 2",
                                        "until 240 mode 1"}));

    const auto logs = logLines();
    // One start line for the run and one end line for each side; which side ends first is not
    // fixed, so the end lines are counted rather than placed.
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_TRUE(logs[0].starts_with("开始演示 "));
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                            [](auto& l) { return l.starts_with("鼠标演示完毕 "); }),
              1);
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                            [](auto& l) { return l.starts_with("键盘演示完毕 "); }),
              1);
    // Back to idle: captions, buttons up and enabled, lists enabled, not busy.
    EXPECT_EQ(state.run.caption(Button::Demo), "演示(F2)");
    EXPECT_FALSE(state.run.button(Button::Demo).down);
    EXPECT_TRUE(state.run.button(Button::Monitor).enabled);
    EXPECT_TRUE(state.mouseList.isEnabled());
    EXPECT_TRUE(state.keyboardList.isEnabled());
    EXPECT_FALSE(state.run.busy());
    // The sides end differently: the keyboard's position is back at 0, while the mouse's stays on
    // its last row, 3.
    EXPECT_EQ(playback->mainRun().playPosition(Side::Keyboard), 0);
    EXPECT_EQ(playback->mainRun().playPosition(Side::Mouse), 3);
}

TEST_F(ListPlayerTest, EveryStartPlaysBothListsFromRowZero)
{
    for (int i = 0; i < 3; ++i)
        addMouseRow(state.mouseList, "5", "鼠标静止", std::to_string(i), "0");
    addKeyRow(state.keyboardList, "5", "1", "70");
    addKeyRow(state.keyboardList, "5", "2", "70");
    makePlayback();
    for (int run = 0; run < 2; ++run) {
        // Only the injected actions are cleared; the same Playback object is started again, so a
        // position kept from the first run would show as missing rows in the second.
        injector.fake().clear();
        playback->toggleFromHotkey(false);
        ASSERT_TRUE(waitIdle());
        std::vector<std::string> done;
        for (const auto& action : injector.fake().actions())
            done.push_back(describe(action));
        // Two threads inject with no fixed order between them, so the actions are sorted first; a
        // missing or repeated one still shows.
        std::sort(done.begin(), done.end());
        EXPECT_EQ(done, (std::vector<std::string>{"key 70 down", "key 70 up", "move 0,0",
                                                  "move 1,0", "move 2,0"}))
            << "run " << run;
    }
}

TEST_F(ListPlayerTest, OnlyASinglePassEndingByItselfIsAnnounced)
{
    std::atomic<int> ended{0};
    addMouseRow(state.mouseList, "5", "鼠标静止", "1", "1");
    addKeyRow(state.keyboardList, "5", "1", "65");
    makePlayback().mainRun().setEndListener([&] { ++ended; });
    playback->toggleFromHotkey(false);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(ended.load(), 1) << "once, by whichever side ends the run";

    state.mouseList.clear();
    // The row's wait equals holdMs, so the run is still active when the second toggle arrives and
    // interrupts it.
    waiter.holdMs = 7777;
    addMouseRow(state.mouseList, "7777", "鼠标静止", "1", "1");
    for (bool loop : {false, true}) {
        playback->toggleFromHotkey(loop);
        ASSERT_TRUE(eventually([&] { return waiter.holding() == 1; }));
        playback->toggleFromHotkey(loop);
        ASSERT_TRUE(waitIdle());
    }
    EXPECT_EQ(ended.load(), 1) << "interrupted runs end by the interrupt";
}

TEST_F(ListPlayerTest, EmptyKeyboardListFinishesAtOnceAndTheMouseListEndsTheRun)
{
    waiter.holdMs = 7777;
    addMouseRow(state.mouseList, "7777", "鼠标静止", "1", "1");
    addMouseRow(state.mouseList, "5", "鼠标静止", "2", "2");
    addMouseRow(state.mouseList, "5", "鼠标静止", "3", "3");
    makePlayback().toggleFromHotkey(false);
    // The keyboard side plays one step over a missing row and logs its end while the mouse
    // side still waits on its first row.
    ASSERT_TRUE(eventually([&] { return waiter.holding() == 1 && logLines().size() == 2; }));
    EXPECT_TRUE(logLines()[1].starts_with("键盘演示完毕 "));
    // One side's end does not end the run: it stays active until the mouse side has finished too.
    EXPECT_TRUE(state.playbackActive.load());
    waiter.release();
    ASSERT_TRUE(waitIdle());
    EXPECT_TRUE(logLines().back().starts_with("鼠标演示完毕 "));
    EXPECT_EQ(injector.fake().actions().size(), 3u);
    EXPECT_EQ(indexOf(timeline.all(), "select keyboard"), -1)
        << "an empty list has no row to select";
}

TEST_F(ListPlayerTest, LoopPassesMeetBeforeEitherSideStartsAgain)
{
    // This loop does not end by itself, so the waiter's budget marks when enough has been played,
    // and the test then interrupts.
    waiter.budget = 80;
    for (int i = 0; i < 3; ++i)
        addMouseRow(state.mouseList, std::to_string(10 * (i + 1)), "鼠标静止",
                    std::to_string(100 + i), "0");
    addKeyRow(state.keyboardList, "5", "1", "65");
    makePlayback().toggleFromHotkey(true);
    ASSERT_TRUE(eventually([&] { return waiter.exhausted(); }));
    playback->interruptDemo(false);

    std::vector<int> mouseAt;    // timeline index of each mouse row's move
    std::vector<int> keyboardAt; // timeline index of each keyboard row's press
    const auto lines = timeline.all();
    // The mouse has three rows and the keyboard one, so pass p covers mouseAt[3p] to mouseAt[3p +
    // 2] and keyboardAt[p].
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].starts_with("move "))
            mouseAt.push_back(static_cast<int>(i));
        if (lines[i].starts_with("key "))
            keyboardAt.push_back(static_cast<int>(i));
    }
    // At least three passes on each side, or the order checks below would have little or nothing
    // to compare.
    ASSERT_GE(mouseAt.size(), 9u);
    ASSERT_GE(keyboardAt.size(), 3u);
    for (size_t i = 0; i < mouseAt.size(); ++i)
        EXPECT_EQ(lines[mouseAt[i]], "move " + std::to_string(100 + i % 3) + ",0")
            << "mouse rows in order, from row 0 each pass";
    // Pass p + 1 of one side begins only after the other side has played its pass p.
    for (size_t pass = 0; pass + 1 < keyboardAt.size() && 3 * pass + 2 < mouseAt.size(); ++pass)
        EXPECT_GT(keyboardAt[pass + 1], mouseAt[3 * pass + 2]) << "keyboard pass " << pass + 1;
    // For pass 0 this asks that the fourth mouse move comes after the first key press; the loop
    // above asks that the second key press comes after the third move.
    for (size_t pass = 0; 3 * (pass + 1) < mouseAt.size() && pass < keyboardAt.size(); ++pass)
        EXPECT_GT(mouseAt[3 * (pass + 1)], keyboardAt[pass]) << "mouse pass " << pass + 1;
    EXPECT_EQ(indexOf(logLines(), "鼠标演示完毕"), -1) << "a loop never ends by itself";
}

TEST_F(ListPlayerTest, MouseKeyboardSyncWaitsForThePeerRow)
{
    struct Case {
        bool sync;
        std::vector<std::string> keysWhileMouseWaits;
    };
    const Case cases[] = {
        {true, {"key 65 down", "key 65 up"}},
        {false, {"key 65 down", "key 65 up", "key 66 down", "key 66 up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sync ? "sync on" : "sync off");
        state.mouseList.clear();
        state.keyboardList.clear();
        injector.fake().clear();
        timeline.clear();
        state.menu.mouseKeyboardSync = c.sync;
        FakeWaiter fresh(timeline, clock);
        fresh.holdMs = 7777;
        addMouseRow(state.mouseList, "7777", "鼠标静止", "1", "1");
        addMouseRow(state.mouseList, "10", "鼠标静止", "2", "2");
        addKeyRow(state.keyboardList, "20", "1", "65", "-1"); // -1: never waits
        addKeyRow(state.keyboardList, "20", "2", "65", "0");  // the mouse player is on row 0
        addKeyRow(state.keyboardList, "20", "1", "66", "1");  // waits for mouse row 1
        addKeyRow(state.keyboardList, "20", "2", "66", "1");
        makePlayback(&fresh).toggleFromHotkey(false);

        // The extra 1 further down is the mouse's move for row 0: with sync on, 2 key actions and
        // a move make 3; with sync off, 4 key actions and a move make 5.
        const size_t expected = c.keysWhileMouseWaits.size();
        ASSERT_TRUE(eventually([&] {
            return fresh.holding() == 1 && injector.fake().actions().size() == expected + 1;
        }));
        // A keyboard side that failed to wait would press key 66 during this pause; the count
        // above could be met just before that.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::vector<std::string> keys;
        for (const auto& action : injector.fake().actions())
            if (action.kind == InjectedAction::Kind::Key)
                keys.push_back(describe(action));
        EXPECT_EQ(keys, c.keysWhileMouseWaits);
        const auto keyboardLines = timeline.threadOf("select keyboard 0");
        EXPECT_EQ(keyboardLines.size() > 1 && keyboardLines[1] == "delay 1000 unit 1", c.sync)
            << "with sync on, every step first polls once";

        fresh.release();
        ASSERT_TRUE(waitIdle());
        // Two moves and four key actions in both cases: synchronisation delays rows but drops
        // none.
        EXPECT_EQ(injector.fake().actions().size(), 6u);
        // The player works with the local waiter, so it has to go before fresh leaves scope at the
        // end of the case.
        playback.reset();
    }
}

TEST_F(ListPlayerTest, MouseKeyboardSyncIsReadAfreshAtEveryStep)
{
    waiter.holdMs = 7777;
    waiter.advanceClock = false;
    addMouseRow(state.mouseList, "7777", "鼠标静止", "1", "1");
    addMouseRow(state.mouseList, "10", "鼠标静止", "2", "2");
    addKeyRow(state.keyboardList, "7777", "1", "65", "0");
    addKeyRow(state.keyboardList, "20", "2", "65", "1");
    makePlayback().toggleFromHotkey(false);
    ASSERT_TRUE(eventually([&] { return waiter.holding() == 2; }));
    // Both sides are held in row 0 when the option changes, so row 0 shows no poll, while row 1
    // shows "delay 1000 unit 1" before its key.
    state.menu.mouseKeyboardSync = true;
    waiter.release();
    ASSERT_TRUE(waitIdle());
    // Whether the synchronisation really waited (and re-anchored) depends on which side woke
    // first, so the deadlines are left out here.
    EXPECT_EQ(withoutDeadlines(timeline.threadOf("select keyboard 0")),
              (std::vector<std::string>{"select keyboard 0", "key 65 down", "until mode 0",
                                        "delay 1 unit 1", "select keyboard 1", "delay 1000 unit 1",
                                        "key 65 up", "until mode 0"}));
}

TEST_F(ListPlayerTest, DelayModeIsReadAfreshAtEveryWait)
{
    state.delayMode = DelayMode::Program;
    waiter.holdMs = 7777;
    addMouseRow(state.mouseList, "7777", "鼠标静止", "1", "1");
    addMouseRow(state.mouseList, "20", "鼠标移动轨迹", "512_1,512_2,512_3", "512_1,512_2,512_3");
    makePlayback().toggleFromHotkey(false);
    ASSERT_TRUE(eventually([&] { return waiter.holding() == 1; }));
    // Changed while the first wait is held: that wait keeps mode 0, and the track's waits after it
    // use mode 1.
    state.delayMode = DelayMode::System;
    waiter.release();
    ASSERT_TRUE(waitIdle());
    // The track's 20 is shared by three points in whole steps of 6, and the last takes the
    // remainder: 7777 + 6 = 7783, then 7789, then 7789 + 8 = 7797.
    EXPECT_EQ(timeline.threadOf("select mouse 0"),
              (std::vector<std::string>{"select mouse 0", "move 1,1", "until 7777 mode 0",
                                        "delay 1 unit 1", "select mouse 1", "move 1,1",
                                        "until 7783 mode 1", "move 2,2", "until 7789 mode 1",
                                        "move 3,3", "until 7797 mode 1"}));
}

} // namespace
