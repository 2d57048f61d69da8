#include "PlaybackTestSupport.h"
#include "playback/RowText.h"
#include "playback/TrackPlayer.h"

#include <algorithm>

using namespace vorlen;
using namespace vorlen::test;

namespace {

class RowPlayerTest : public PlaybackFixture {
protected:
    // Plays the lists once and returns the lines of the thread that selected `firstSelection`.
    std::vector<std::string> playOnce(const std::string& firstSelection)
    {
        makePlayback().toggleFromHotkey(false);
        EXPECT_TRUE(waitIdle());
        return timeline.threadOf(firstSelection);
    }
};

TEST(RowText, CellsAndTrackItems)
{
    EXPECT_EQ(withoutMarks("★鼠标左键放开"), "鼠标左键放开");
    EXPECT_EQ(withoutMarks("★1★"), "1");
    EXPECT_EQ(leadingInteger32(" -42abc"), -42);
    EXPECT_EQ(leadingInteger32("-"), 0);
    EXPECT_EQ(leadingInteger32("..."), 0);
    EXPECT_EQ(leadingInteger32("99999999999"), INT32_MAX);
    EXPECT_EQ(splitItems(""), std::vector<std::string>{});
    EXPECT_EQ(splitItems("a,,b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(trackCoordinate("512_104"), 104);
    EXPECT_EQ(trackCoordinate("104"), 0) << "the first four bytes are never part of the number";
    EXPECT_EQ(trackCoordinate("512_-7"), -7);
}

TEST_F(RowPlayerTest, TrackRowsReplayPointByPointAtTheComputedInterval)
{
    struct Case {
        const char* duration;
        const char* xs;
        const char* ys;
        std::vector<std::string> expected; // after "select mouse 0"
    };
    const Case cases[] = {
        {"300",
         "512_10,512_20,512_30",
         "512_5,512_6,512_7",
         {"move 10,5", "step 100 mode 1", "move 20,6", "step 100 mode 1", "move 30,7"}},
        {"100",
         "512_10,512_20,512_30",
         "512_5,512_6,512_7",
         {"move 10,5", "step 33 mode 1", "move 20,6", "step 33 mode 1", "move 30,7"}},
        {"100", "", "", {}},
        // A y list shorter than its x list stops at the shorter list.
        {"90", "512_1,512_2,512_3", "512_9,512_8", {"move 1,9", "step 45 mode 1", "move 2,8"}},
        {"-", "512_4", "512_5", {"move 4,5"}},
    };
    state.delayMode = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.duration) + " over " + c.xs);
        state.mouseList.clear();
        timeline.clear();
        addMouseRow(state.mouseList, c.duration, "鼠标移动轨迹", c.xs, c.ys);
        std::vector<std::string> expected{"select mouse 0"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(playOnce("select mouse 0"), expected);
        playback.reset();
    }
}

TEST_F(RowPlayerTest, KeyboardRowsWaitTheirDurationLessTheRowsOwnTimeAndTenMs)
{
    struct Case {
        const char* duration;
        const char* action;
        int64_t injectionMs;
        std::string expectedStep; // a step below 1 waits nothing
    };
    const Case cases[] = {
        {"200", "1", 3, "step 187 mode 0"}, {"5", "1", 0, "step -5 mode 0"},
        {"5", "1", 3, "step -8 mode 0"},    {"-", "2", 3, "step -13 mode 0"},
        {"200", "", 3, "step 190 mode 0"}, // no key injected, so no time spent
    };
    state.delayMode = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.duration) + " with " + std::to_string(c.injectionMs) +
                     " ms injection");
        state.keyboardList.clear();
        timeline.clear();
        injector.keyCostMs = c.injectionMs;
        addKeyRow(state.keyboardList, c.duration, c.action, "65");
        const auto lines = playOnce("select keyboard 0");
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), c.expectedStep);
        playback.reset();
    }
}

TEST_F(RowPlayerTest, MarksAreIgnoredAndUnknownOperationsInjectNothingButStillWait)
{
    state.delayMode = 1;
    waiter.advanceClock = false;
    addMouseRow(state.mouseList, "15", "★鼠标右键按下★", "3", "4");
    addMouseRow(state.mouseList, "25", "鼠标跳舞", "5", "6");
    addMouseRow(state.mouseList, "35", "鼠标中键按下 ", "7", "8");
    addMouseRow(state.mouseList, "45", "鼠标中键放开", "x",
                "y");                                 // coordinates that are no numbers read 0
    addKeyRow(state.keyboardList, "50", "★1", "321"); // only the low byte of the code counts
    addKeyRow(state.keyboardList, "60", "3", "65");
    addKeyRow(state.keyboardList, "70", "2", "65");
    const auto mouse = playOnce("select mouse 0");
    EXPECT_EQ(mouse, (std::vector<std::string>{"select mouse 0", "move 3,4", "right down",
                                               "step 15 mode 1", "delay 1 unit 1", "select mouse 1",
                                               "step 25 mode 1", "delay 1 unit 1", "select mouse 2",
                                               "move 7,8", "middle down", "step 35 mode 1",
                                               "delay 1 unit 1", "select mouse 3", "move 0,0",
                                               "middle up", "step 45 mode 1"}));
    EXPECT_EQ(timeline.threadOf("select keyboard 0"),
              (std::vector<std::string>{"select keyboard 0", "key 65 down", "step 40 mode 1",
                                        "delay 1 unit 1", "select keyboard 1", "step 50 mode 1",
                                        "delay 1 unit 1", "select keyboard 2", "key 65 up",
                                        "step 60 mode 1"}));
}

TEST_F(RowPlayerTest, AKeyThisKeyboardLacksIsLoggedOncePerRun)
{
    injector.fake().setUnmappedKeys({200});
    addKeyRow(state.keyboardList, "5", "1", "200");
    addKeyRow(state.keyboardList, "5", "2", "200");
    addKeyRow(state.keyboardList, "5", "1", "65");
    makePlayback();
    for (int run = 1; run <= 2; ++run) {
        playback->toggleFromHotkey(false);
        ASSERT_TRUE(waitIdle());
        const auto logs = logLines();
        EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                                [](const std::string& l) {
                                    return l.rfind("无法模拟按键(虚拟键码 200) ", 0) == 0;
                                }),
                  run);
    }
    EXPECT_EQ(injector.fake().actions().size(), 2u) << "only key 65 was injected, once per run";
}

TEST_F(RowPlayerTest, PolicyRowsGoToThePolicyWaiterInsteadOfWaiting)
{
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
    EXPECT_EQ(trackInterval(300, 3), 100);
    EXPECT_EQ(trackInterval(100, 3), 33);
    EXPECT_EQ(trackInterval(-100, 3), -33);
    EXPECT_EQ(trackInterval(100, 0), 0);
    EXPECT_EQ(trackPointsOf("512_1,512_2", "512_3").size(), 1u);
}

} // namespace
