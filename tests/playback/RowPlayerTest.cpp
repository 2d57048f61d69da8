/*
 * Checks how recorded mouse, track and keyboard rows turn into injected actions and waits, and how
 * the text in their cells is read. The fixture tests fill the lists in the shared state, start a
 * run, wait until it is idle and then compare the timeline lines, log lines or injected actions it
 * left. The number in an "until" line counts from the start of the run on a fake clock, so it is
 * the sum of the durations up to that point in the list. The plain tests at both ends call the
 * parsing and track point functions directly, without a player.
 */
#include "PlaybackTestSupport.h"
#include "app/RowFormat.h"
#include "playback/RowText.h"
#include "playback/TrackPlayer.h"

#include <algorithm>

using namespace vorlen;
using namespace vorlen::test;

namespace {

// Both helpers start a run on the state as it stands, so a test has to fill its lists and choose
// the delay mode before calling them.
class RowPlayerTest : public PlaybackFixture {
protected:
    // Plays the lists once and returns the lines of the thread that selected `firstSelection`.
    std::vector<std::string> playOnce(const std::string& firstSelection)
    {
        makePlayback().toggleFromHotkey(false);
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and do not
        // compile in a function that returns one. The timeline is read only after this wait, as
        // the player threads add to it until the run is idle.
        EXPECT_TRUE(waitIdle());
        return timeline.threadOf(firstSelection);
    }
    // Plays the lists once and returns every action injected, in order.
    std::vector<std::string> playAndListInjected()
    {
        makePlayback().toggleFromHotkey(false);
        EXPECT_TRUE(waitIdle());
        std::vector<std::string> injected;
        for (const InjectedAction& action : injector.fake().actions())
            injected.push_back(describe(action));
        return injected;
    }
};

TEST(RowText, CellsAndTrackItems)
{
    // The mark is dropped at either end of the cell, so a marked operation compares equal to the
    // plain one.
    EXPECT_EQ(withoutMarks("★鼠标左键放开"), "鼠标左键放开");
    EXPECT_EQ(withoutMarks("★1★"), "1");
    // Blanks before the sign are skipped and reading stops at the first character that is no
    // digit. Without digits the result is 0, and a value past the 32-bit range stays at its limit
    // instead of wrapping.
    EXPECT_EQ(leadingInteger32(" -42abc"), -42);
    EXPECT_EQ(leadingInteger32("-"), 0);
    EXPECT_EQ(leadingInteger32("..."), 0);
    EXPECT_EQ(leadingInteger32("99999999999"), INT32_MAX);
    // An empty cell holds no items at all, while an empty item between two commas is kept, so the
    // items after it keep their index and still pair with the right point.
    EXPECT_EQ(splitItems(""), std::vector<std::string>{});
    EXPECT_EQ(splitItems("a,,b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(trackCoordinate("512_104"), 104);
    EXPECT_EQ(trackCoordinate("104"), 0) << "the first four bytes are never part of the number";
    EXPECT_EQ(trackCoordinate("512_-7"), -7);
}

TEST_F(RowPlayerTest, TrackRowsPlaceEachPointAtItsTimeAndLastTheirDuration)
{
    struct Case {
        const char* duration;
        const char* xs;
        const char* ys;
        const char* pointTimes;
        std::vector<std::string> expected; // after "select mouse 0"
    };
    // Even spacing places the points with a truncated interval but ends the row at its full
    // duration: 100 ms over 3 points gives 33 and 66, then 100 and not 99. A row without points is
    // a plain wait. A duration without digits reads 0, yet the point is still moved to and a wait
    // until 0 is still logged.
    const Case cases[] = {
        // Recorded point times: each point at its own time, then the rest of the row.
        {"300",
         "512_10,512_20,512_30",
         "512_5,512_6,512_7",
         "0,250,290",
         {"move 10,5", "until 250 mode 1", "move 20,6", "until 290 mode 1", "move 30,7",
          "until 300 mode 1"}},
        // Without them (or with a list that does not fit the points) the points are even.
        {"300",
         "512_10,512_20,512_30",
         "512_5,512_6,512_7",
         "",
         {"move 10,5", "until 100 mode 1", "move 20,6", "until 200 mode 1", "move 30,7",
          "until 300 mode 1"}},
        {"100",
         "512_10,512_20,512_30",
         "512_5,512_6,512_7",
         "0,50",
         {"move 10,5", "until 33 mode 1", "move 20,6", "until 66 mode 1", "move 30,7",
          "until 100 mode 1"}},
        {"100", "", "", "", {"until 100 mode 1"}},
        // A y list shorter than its x list stops at the shorter list.
        {"90",
         "512_1,512_2,512_3",
         "512_9,512_8",
         "",
         {"move 1,9", "until 45 mode 1", "move 2,8", "until 90 mode 1"}},
        {"-", "512_4", "512_5", "0", {"move 4,5", "until 0 mode 1"}},
    };
    // This mode appears as "mode 1" in the expected lines; a test that sets DelayMode::Program
    // expects "mode 0".
    state.delayMode = DelayMode::System;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.duration) + " over " + c.xs + " at " + c.pointTimes);
        state.mouseList.clear();
        timeline.clear();
        clock.set(1000); // deadlines count from the waiter's start
        addTrackRow(state.mouseList, c.duration, c.xs, c.ys, c.pointTimes);
        std::vector<std::string> expected{"select mouse 0"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(playOnce("select mouse 0"), expected);
        // The player goes before the next case empties the list and the timeline it worked with.
        playback.reset();
    }
}

// The deadline is counted from the start of the row, not from the end of its injection: a 200 ms
// row with a 3 ms injection ends at 200, not 203. If the injection outlasts the row, 8 ms against
// 5, the wait until 5 is still logged but the clock stays at 8.
TEST_F(RowPlayerTest, KeyboardRowsEndAtTheirDeadlineWhateverTheInjectionCost)
{
    struct Case {
        const char* duration;
        const char* action;
        int64_t injectionMs;
        std::string expectedWait;
        int64_t expectedEndMs; // on the clock, after the start
    };
    const Case cases[] = {
        {"200", "1", 3, "until 200 mode 0", 200}, // the injection is part of the row
        {"5", "1", 0, "until 5 mode 0", 5},
        {"5", "1", 8, "until 5 mode 0", 8}, // late: no wait, and no less than it took
        {"-", "2", 3, "until 0 mode 0", 3},
        {"200", "", 3, "until 200 mode 0", 200}, // no key injected
    };
    state.delayMode = DelayMode::Program;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.duration) + " with " + std::to_string(c.injectionMs) +
                     " ms injection");
        state.keyboardList.clear();
        timeline.clear();
        // The case before has moved the clock, and the end is measured below as the distance from
        // 1000.
        clock.set(1000);
        injector.keyCostMs = c.injectionMs;
        addKeyRow(state.keyboardList, c.duration, c.action, "65");
        const auto lines = playOnce("select keyboard 0");
        // Calling back() on an empty vector is undefined, so an empty result has to end the test
        // here.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), c.expectedWait);
        EXPECT_EQ(clock.nowMs() - 1000, c.expectedEndMs);
        playback.reset();
    }
}

// Rows that inject nothing still add their duration to the deadlines: the mouse list gives 15, 40,
// 75 and 120, the keyboard list 50, 110 and 180. The "delay 1 unit 1" line stands between two
// rows, not after the last, and adds nothing to these sums.
TEST_F(RowPlayerTest, MarksAreIgnoredAndUnknownOperationsInjectNothingButStillWait)
{
    state.delayMode = DelayMode::System;
    // Both lists play at once here, so neither list's waits may move the clock that the other one
    // reads.
    waiter.advanceClock = false;
    addMouseRow(state.mouseList, "15", "★鼠标右键按下★", "3", "4");
    addMouseRow(state.mouseList, "25", "鼠标跳舞", "5", "6");
    // The blank at the end of the operation does not stop it from being recognised as a middle
    // press.
    addMouseRow(state.mouseList, "35", "鼠标中键按下 ", "7", "8");
    addMouseRow(state.mouseList, "45", "鼠标中键放开", "x",
                "y");                                 // coordinates that are no numbers read 0
    // 321 is 256 + 65, so the key injected is 65.
    addKeyRow(state.keyboardList, "50", "★1", "321"); // only the low byte of the code counts
    addKeyRow(state.keyboardList, "60", "3", "65");
    addKeyRow(state.keyboardList, "70", "2", "65");
    const auto mouse = playOnce("select mouse 0");
    EXPECT_EQ(mouse,
              (std::vector<std::string>{
                  "select mouse 0", "move 3,4", "right down", "until 15 mode 1", "delay 1 unit 1",
                  "select mouse 1", "until 40 mode 1", "delay 1 unit 1", "select mouse 2",
                  "move 7,8", "middle down", "until 75 mode 1", "delay 1 unit 1", "select mouse 3",
                  "move 0,0", "middle up", "until 120 mode 1"}));
    EXPECT_EQ(timeline.threadOf("select keyboard 0"),
              (std::vector<std::string>{"select keyboard 0", "key 65 down", "until 50 mode 1",
                                        "delay 1 unit 1", "select keyboard 1", "until 110 mode 1",
                                        "delay 1 unit 1", "select keyboard 2", "key 65 up",
                                        "until 180 mode 1"}));
}

TEST_F(RowPlayerTest, AKeyThisKeyboardLacksIsLoggedOncePerRun)
{
    injector.fake().setUnmappedKeys({200});
    addKeyRow(state.keyboardList, "5", "1", "200");
    addKeyRow(state.keyboardList, "5", "2", "200");
    addKeyRow(state.keyboardList, "5", "1", "65");
    // One player serves both runs. What it remembers about keys already logged must therefore
    // start anew with each run, or the count would stay at 1 in the second.
    makePlayback();
    for (int run = 1; run <= 2; ++run) {
        playback->toggleFromHotkey(false);
        ASSERT_TRUE(waitIdle());
        const auto logs = logLines();
        EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                                [](const std::string& l) {
                                    // rfind with position 0 tests for a prefix, so the rest of the
                                    // log line may change without breaking the test.
                                    return l.rfind("无法模拟按键(虚拟键码 200) ", 0) == 0;
                                }),
                  run);
    }
    EXPECT_EQ(injector.fake().actions().size(), 2u) << "only key 65 was injected, once per run";
}

// A replayed hotkey would act on this program (Ctrl+T ends it, F2 ends the run): the rows
// that would fire one are played as waits only, with the modifiers the run holds.
TEST_F(RowPlayerTest, RowsThatWouldFireTheProgramsOwnHotkeysAreWithheld)
{
    constexpr int kCtrl = 162, kT = 84, kF2 = 113, kF9 = 120, kShift = 160;
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> rows; // action, key
        std::vector<std::string> injected;
    };
    // The press and the release of the hotkey's main key are both withheld, while its modifiers
    // are played. An additional Shift does not lift the block, and the same T without Ctrl goes
    // through, so the decision depends on the modifiers held and not on the key alone.
    const std::vector<Case> cases = {
        {"Ctrl+T",
         {{"1", kCtrl}, {"1", kT}, {"2", kT}, {"2", kCtrl}},
         {"key 162 down", "key 162 up"}},
        {"Ctrl+Shift+T fires Ctrl+T too",
         {{"1", kShift}, {"1", kCtrl}, {"1", kT}, {"2", kT}, {"2", kCtrl}, {"2", kShift}},
         {"key 160 down", "key 162 down", "key 162 up", "key 160 up"}},
        {"T alone is no hotkey", {{"1", kT}, {"2", kT}}, {"key 84 down", "key 84 up"}},
        {"F2", {{"1", kF2}, {"2", kF2}}, {}},
        {"F9 is nobody's", {{"1", kF9}, {"2", kF9}}, {"key 120 down", "key 120 up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.keyboardList.clear();
        // The fake injector keeps its actions from one case to the next, and the helper returns
        // all it holds.
        injector.fake().clear();
        for (const auto& [action, vk] : c.rows)
            addKeyRow(state.keyboardList, "1", action, std::to_string(vk));
        EXPECT_EQ(playAndListInjected(), c.injected);
    }
}

TEST_F(RowPlayerTest, AHotkeyTurnedOffOrMovedIsPlayedLikeAnyKey)
{
    // Exit keeps its combination but is turned off, so Ctrl+T is played in full. Demo moves to key
    // 120, which frees 113 and makes 120 the key that is withheld.
    state.ownHotkeys.set(HotkeyAction::Exit, {{84, kModControl}, false});
    state.ownHotkeys.set(HotkeyAction::Demo, {{120, 0}, true});
    // The first element names std::pair so that the type of the list can be deduced; the bare
    // braces after it follow that type.
    for (const auto& [action, vk] : {std::pair{"1", 162},
                                     {"1", 84},
                                     {"2", 84},
                                     {"2", 162},
                                     {"1", 113},
                                     {"2", 113},
                                     {"1", 120},
                                     {"2", 120}})
        addKeyRow(state.keyboardList, "1", action, std::to_string(vk));
    EXPECT_EQ(playAndListInjected(),
              (std::vector<std::string>{"key 162 down", "key 84 down", "key 84 up", "key 162 up",
                                        "key 113 down", "key 113 up"}));
}

TEST_F(RowPlayerTest, PolicyRowsGoToThePolicyWaiterInsteadOfWaiting)
{
    // Writes each policy call into the shared timeline from the thread that makes it, so the calls
    // appear in order among that list's own lines.
    struct RecordingPolicies : PolicyWaiter {
        explicit RecordingPolicies(Timeline& t) : timeline(t) {}
        void pictureWait(PlaybackRun& run, Side side, const std::string& policy,
                         const StopToken&) override
        {
            timeline.add(std::string("picture ") + (run.isMain() ? "main " : "timeout ") +
                         (side == Side::Mouse ? "mouse " : "keyboard ") + policy);
        }
        void syncWait(PlaybackRun&, Side side, const std::string& policy, const StopToken&) override
        {
            timeline.add(std::string("sync ") + (side == Side::Mouse ? "mouse " : "keyboard ") +
                         policy);
        }
        Timeline& timeline;
    } policies(timeline);
    // The duration cell selects the waiter: one starting with "PS" goes to pictureWait, with or
    // without a slash, and one starting with "MK/" to syncWait. The last argument is the policy
    // text handed over unchanged. The row's input is still injected first.
    addMouseRow(state.mouseList, "PS/door", "鼠标左键按下", "1", "2", "",
                "link2=\"\"link=\"a.bmp\"waiting1()L-error90");
    addMouseRow(state.mouseList, "MK/k", "鼠标左键放开", "1", "2", "", "waiting-keyboard0");
    addKeyRow(state.keyboardList, "PSx", "1", "65", "", "pk");
    makePlayback().setPolicyWaiter(policies);
    playback->toggleFromHotkey(false);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(
        timeline.threadOf("select mouse 0"),
        (std::vector<std::string>{"select mouse 0", "move 1,2", "left down",
                                  "picture main mouse link2=\"\"link=\"a.bmp\"waiting1()L-error90",
                                  "delay 1 unit 1", "select mouse 1", "move 1,2", "left up",
                                  "sync mouse waiting-keyboard0"}));
    EXPECT_EQ(
        timeline.threadOf("select keyboard 0"),
        (std::vector<std::string>{"select keyboard 0", "key 65 down", "picture main keyboard pk"}));
}

TEST(TrackPoints, IntervalIsTheDurationOverThePointsTruncated)
{
    // Truncation is towards zero, so -100 over 3 gives -33 and not -34. No points gives 0 instead
    // of a division by zero.
    EXPECT_EQ(trackInterval(300, 3), 100);
    EXPECT_EQ(trackInterval(100, 3), 33);
    EXPECT_EQ(trackInterval(-100, 3), -33);
    EXPECT_EQ(trackInterval(100, 0), 0);
    EXPECT_EQ(trackPointsOf("512_1,512_2", "512_3").size(), 1u);
}

TEST(TrackPoints, OffsetsAreTheRecordedTimesWhenTheyFitTheTrack)
{
    struct Case {
        const char* cell;
        int32_t duration;
        size_t points;
        std::vector<int64_t> expected;
    };
    // The recorded times count only if there is one number per point and they never decrease;
    // otherwise the offsets are multiples of the truncated interval, 33 for 100 ms over 3 points.
    // In "0,x,4" the x alone rejects the list, since reading it as 0 would leave the ordered 0, 0,
    // 4.
    const Case cases[] = {
        {"0,7,40", 100, 3, {0, 7, 40}},
        {"", 100, 3, {0, 33, 66}},      // none recorded
        {"0,7", 100, 3, {0, 33, 66}},   // one per point or none
        {"0,9,4", 100, 3, {0, 33, 66}}, // decreasing: not a recorded list
        {"0,x,4", 100, 3, {0, 33, 66}},
        {"", -100, 3, {0, 0, 0}}, // a negative duration never moves points back
        {"", 100, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trackPointOffsets(c.cell, c.duration, c.points), c.expected) << c.cell;
}

} // namespace
