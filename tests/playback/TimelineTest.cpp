/*
 * Checks that the deadlines of a list add up without drift, whatever injection costs, policy
 * waits, playback speed and looping do in between. The tests fill the mouse and keyboard lists,
 * play them on a fake clock that starts at 1000 and mostly read back the "until" lines, which
 * count from the start of the run. The two lists are played by separate threads that share this
 * clock. A test therefore fills one list only, stops the waits from moving the clock, or compares
 * deadlines instead of clock times.
 */
#include "PlaybackTestSupport.h"

#include <algorithm>
#include <numeric>

using namespace vorlen;
using namespace vorlen::test;

namespace {

// The "until" lines of a list player, in order.
std::vector<std::string> deadlinesOf(const std::vector<std::string>& lines)
{
    // Selections, injections and short delays are left out, so a test can compare the timing
    // without listing what each row injects.
    std::vector<std::string> out;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out),
                 [](const std::string& line) { return line.starts_with("until "); });
    return out;
}

class TimelineTest : public PlaybackFixture {
protected:
    TimelineTest() { state.delayMode = DelayMode::System; }
    void playOnce()
    {
        // The argument false plays the lists a single time; the loop test passes true and has to
        // stop the run itself.
        makePlayback().toggleFromHotkey(false);
        ASSERT_TRUE(waitIdle());
    }
};

TEST_F(TimelineTest, AHundredRowsWithOverheadsEndAtTheSumOfTheirDurations)
{
    // Every key injection costs 3 ms on the clock; rows of 5 to 53 ms.
    injector.keyCostMs = 3;
    std::vector<int64_t> durations;
    for (int i = 0; i < 100; ++i) {
        // The remainder runs through 0, 7, 14 up to 42, so the durations are 5, 12, 19 up to 47 ms
        // and repeat every seven rows. Even the shortest is longer than the 3 ms injection, so no
        // row is late and each error would come from drift.
        durations.push_back(5 + (i * 7) % 49);
        addKeyRow(state.keyboardList, std::to_string(durations.back()), i % 2 == 0 ? "1" : "2",
                  "65");
    }
    playOnce();

    const auto keys = injector.stamped();
    ASSERT_EQ(keys.size(), 100u);
    int64_t expected = 1000;
    for (size_t i = 0; i < keys.size(); ++i) {
        // The stamp is the time before the injection cost is added. The second key is expected at
        // 1005; if the cost were added to the row, it would come at 1008 and the error would grow
        // with each row.
        EXPECT_EQ(keys[i].first, expected) << "row " << i << " starts on time";
        expected += durations[i];
    }
    // The start value 0LL makes the sum 64-bit. The hundred durations add up to 2565, so the clock
    // ends at 3565.
    EXPECT_EQ(clock.nowMs(), 1000 + std::accumulate(durations.begin(), durations.end(), 0LL));
}

TEST_F(TimelineTest, AWaitOfUnknownLengthReanchorsItsList)
{
    // A policy that takes 537 ms on the clock, as a picture or a sync wait might.
    struct SlowPolicies : PolicyWaiter {
        // Moves the shared clock itself, as the player cannot know beforehand how long such a wait
        // will take.
        explicit SlowPolicies(FakeClock& c) : clock(c) {}
        void pictureWait(PlaybackRun&, Side, const std::string&, const StopToken&) override
        {
            clock.advance(537);
        }
        void syncWait(PlaybackRun&, Side, const std::string&, const StopToken&) override
        {
            clock.advance(537);
        }
        FakeClock& clock;
    } policies(clock);
    struct Case {
        Side side;
        const char* policyName;
    };
    const Case cases[] = {{Side::Mouse, "PS/door"},
                          {Side::Mouse, "MK/k"},
                          {Side::Keyboard, "PS/door"},
                          {Side::Keyboard, "MK/m"}};
    for (const Case& c : cases) {
        const bool mouse = c.side == Side::Mouse;
        SCOPED_TRACE(std::string(mouse ? "mouse " : "keyboard ") + c.policyName);
        // Both lists are emptied because the side changes between cases: rows left on the other
        // side would play along and move the same clock.
        state.mouseList.clear();
        state.keyboardList.clear();
        timeline.clear();
        clock.set(1000);
        EventTable& list = mouse ? state.mouseList : state.keyboardList;
        const auto add = [&](const std::string& duration) {
            if (mouse)
                addMouseRow(list, duration, "鼠标静止", "1", "1", "", "policy");
            else
                addKeyRow(list, duration, "", "", "", "policy");
        };
        // The policy row logs no deadline of its own. Had the list kept its old anchor, the last
        // row would be due at 100 + 40 = 140, long past when the wait ends at 637, and would not
        // wait at all.
        add("100");
        add(c.policyName);
        add("40");
        makePlayback().setPolicyWaiter(policies);
        playback->toggleFromHotkey(false);
        ASSERT_TRUE(waitIdle());
        // 100, then the policy from 100 to 637, then 40 more from where the wait ended.
        EXPECT_EQ(deadlinesOf(timeline.threadOf(mouse ? "select mouse 0" : "select keyboard 0")),
                  (std::vector<std::string>{"until 100 mode 1", "until 677 mode 1"}));
        playback.reset();
    }
}

TEST_F(TimelineTest, SpeedDividesEveryRecordedTime)
{
    struct Case {
        double speed;
        std::vector<std::string> mouse;
        std::vector<std::string> keyboard;
    };
    // The deadlines keep their fractions instead of being rounded row by row. At speed 3 the first
    // two mouse rows end at 100/3 = 33.333 and 160/3 = 53.333, and the track's point at 50 ms
    // falls on (160 + 50)/3 = 70.
    const Case cases[] = {
        {1,
         {"until 100 mode 1", "until 160 mode 1", "until 210 mode 1", "until 310 mode 1",
          "until 360 mode 1"},
         {"until 80 mode 1", "until 120 mode 1"}},
        {2,
         {"until 50 mode 1", "until 80 mode 1", "until 105 mode 1", "until 155 mode 1",
          "until 180 mode 1"},
         {"until 40 mode 1", "until 60 mode 1"}},
        {3,
         {"until 33.333 mode 1", "until 53.333 mode 1", "until 70 mode 1", "until 103.333 mode 1",
          "until 120 mode 1"},
         {"until 26.667 mode 1", "until 40 mode 1"}},
        {0.5,
         {"until 200 mode 1", "until 320 mode 1", "until 420 mode 1", "until 620 mode 1",
          "until 720 mode 1"},
         {"until 160 mode 1", "until 240 mode 1"}},
    };
    waiter.advanceClock = false; // two players, one fake clock: compare deadlines only
    addMouseRow(state.mouseList, "100", "鼠标静止", "1", "1");
    addMouseRow(state.mouseList, "60", "鼠标左键按下", "1", "1");
    addTrackRow(state.mouseList, "200", "512_1,512_2,512_3", "512_1,512_2,512_3", "0,50,150");
    addKeyRow(state.keyboardList, "80", "1", "65");
    addKeyRow(state.keyboardList, "40", "2", "65");
    for (const Case& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed));
        timeline.clear();
        makePlayback().setSpeed(c.speed);
        playback->toggleFromHotkey(false);
        ASSERT_TRUE(waitIdle());
        EXPECT_EQ(deadlinesOf(timeline.threadOf("select mouse 0")), c.mouse);
        EXPECT_EQ(deadlinesOf(timeline.threadOf("select keyboard 0")), c.keyboard);
        playback.reset();
    }
}

TEST_F(TimelineTest, ListsRecordedOverTheSameTimeEndTogether)
{
    // 1 s on each side, cut differently, and keys that cost time to inject.
    injector.keyCostMs = 4;
    // The five rows add up to 1000 ms, and so do the forty key rows of 25 ms below. The track of
    // duration 0 must leave the end where it is.
    for (const char* duration : {"150", "5", "400", "45", "400"})
        addMouseRow(state.mouseList, duration, "鼠标静止", "1", "1");
    addTrackRow(state.mouseList, "0", "512_1", "512_1", "0");
    for (int i = 0; i < 40; ++i)
        addKeyRow(state.keyboardList, "25", i % 2 == 0 ? "1" : "2", "65");
    playOnce();
    EXPECT_EQ(deadlinesOf(timeline.threadOf("select mouse 0")).back(), "until 1000 mode 1");
    EXPECT_EQ(deadlinesOf(timeline.threadOf("select keyboard 0")).back(), "until 1000 mode 1");
}

TEST_F(TimelineTest, TheLoopRendezvousReanchorsBothLists)
{
    waiter.budget = 30;
    addMouseRow(state.mouseList, "100", "鼠标静止", "1", "1");
    addKeyRow(state.keyboardList, "30", "", "");
    makePlayback().toggleFromHotkey(true);
    // A looping run does not become idle by itself, so the test waits until the waiter has used up
    // its budget and then interrupts the run.
    ASSERT_TRUE(eventually([&] { return waiter.exhausted(); }));
    playback->interruptDemo(false);
    // Each pass starts where the later list (the mouse) ended the one before.
    const auto mouse = deadlinesOf(timeline.threadOf("select mouse 0"));
    const auto keyboard = deadlinesOf(timeline.threadOf("select keyboard 0"));
    // The comparisons below take the first three elements through begin() + 3, which must not pass
    // the end.
    ASSERT_GE(mouse.size(), 3u);
    ASSERT_GE(keyboard.size(), 3u);
    EXPECT_EQ(
        std::vector<std::string>(mouse.begin(), mouse.begin() + 3),
        (std::vector<std::string>{"until 100 mode 1", "until 200 mode 1", "until 300 mode 1"}));
    // The second pass starts at 100 on both sides, so the keyboard's deadline is 100 + 30 = 130.
    // Without the common start it would follow its own list and reach 60.
    EXPECT_EQ(
        std::vector<std::string>(keyboard.begin(), keyboard.begin() + 3),
        (std::vector<std::string>{"until 30 mode 1", "until 130 mode 1", "until 230 mode 1"}));
}

} // namespace
