#include "PolicyTestSupport.h"

#include <regex>

using namespace vorlen;
using namespace vorlen::test;

namespace {

// One still row at (7, 8): what the timeout run plays.
const std::string kStillRowScript =
    "mouse:type=鼠标静止,time1=0,time2=-,x=7,y=8,dy=-1,policy=\\\\,keyboard:";
// A left press held 7777 ms (FakeWaiter holds that wait until the stop).
const std::string kHeldPressScript =
    "mouse:type=鼠标左键按下,time1=7777,time2=-,x=7,y=8,dy=-1,policy=\\\\,keyboard:";

size_t indexOf(const std::vector<std::string>& lines, const std::string& line, size_t from = 0)
{
    const auto found =
        std::find(lines.begin() + long(std::min(from, lines.size())), lines.end(), line);
    return found == lines.end() ? std::string::npos : size_t(found - lines.begin());
}

struct TimeoutCase {
    const char* name;
    std::string mode;
    int shownAfterPoll;
    int expectedPolls;
    int expectedHandlings;
};

// Test names show the case, not its bytes.
void PrintTo(const TimeoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class TimeoutHandlingTest : public PolicyFixture,
                            public ::testing::WithParamInterface<TimeoutCase> {};

// Mode 2 with timeout 500 on an absent picture: the fifth poll handles the timeout, and so
// does every later one, including the poll that finally finds the picture.
TEST_P(TimeoutHandlingTest, HandlesTheTimeoutAtTheFifthPollAndAtEveryLaterOne)
{
    const TimeoutCase& c = GetParam();
    const std::string script = writeScript("timeout.qscr", kStillRowScript);
    playback->mainRun().setActive(true);
    hidePicture();
    std::vector<long> handledBeforePoll(1, 0);
    polls.onPoll = [&](int poll) {
        handledBeforePoll.push_back(timeoutLogLines());
        if (poll == c.shownAfterPoll)
            showPicture();
    };
    StopToken stop;
    evaluator->pictureWait(playback->mainRun(), Side::Mouse,
                           picturePolicy(script, picturePath, c.mode, "500", "L", "90"), stop);

    EXPECT_EQ(polls.polls(), c.expectedPolls);
    EXPECT_EQ(timeoutLogLines(), c.expectedHandlings);
    for (int poll = 1; poll <= polls.polls(); ++poll) {
        const long expected = c.mode == "2" ? std::max(0, poll - 5) : 0;
        EXPECT_EQ(handledBeforePoll[size_t(poll)], expected)
            << "before the handling of poll " << poll;
    }
    if (c.expectedHandlings > 0) {
        EXPECT_TRUE(eventually([&] {
            const auto lines = timeline.all();
            return indexOf(lines, "move 7,8") != std::string::npos;
        })) << "the timeout run played the script's row";
        EXPECT_TRUE(
            std::regex_match(logLines().back(), std::regex("超时处理 \\d{1,2}:\\d{1,2}:\\d{1,2}")))
            << logLines().back();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Timeouts, TimeoutHandlingTest,
    ::testing::Values(TimeoutCase{"FoundAtTheEighthPoll", "2", 8, 9, 5},
                      // Found by the poll that reaches the timeout: handled once.
                      TimeoutCase{"FoundAtTheTimeout", "2", 4, 5, 1},
                      TimeoutCase{"ModeOneNeverTimesOut", "1", 8, 9, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PolicyFixture, AWaitEndsAtItsTimeoutWhenNoDemonstrationRunsAnyMore)
{
    const std::string script = writeScript("timeout.qscr", kStillRowScript);
    hidePicture();
    StopToken stop;
    polls.onPoll = [&](int poll) {
        if (poll == 10)
            stop.requestStop();
    };
    evaluator->pictureWait(playback->mainRun(), Side::Keyboard,
                           picturePolicy(script, picturePath, "2", "300", "L", "90"), stop);
    EXPECT_FALSE(stop.stopRequested());
    EXPECT_EQ(polls.polls(), 3);
    EXPECT_EQ(timeoutLogLines(), 0);
    EXPECT_FALSE(playback->timeoutRun().active());
}

TEST_F(PolicyFixture, TimeoutRunRowsNeverHandleATimeout)
{
    const std::string script = writeScript("timeout.qscr", kStillRowScript);
    addMouseRow(state.policyMouseList, "0", "鼠标静止", "1", "1");
    playback->mainRun().setActive(true);
    hidePicture();
    for (Side side : {Side::Mouse, Side::Keyboard}) {
        StopToken stop;
        const int before = polls.polls();
        polls.onPoll = [&](int poll) {
            if (poll - before == 8)
                stop.requestStop();
        };
        evaluator->pictureWait(playback->timeoutRun(), side,
                               picturePolicy(script, picturePath, "2", "100", "L", "90"), stop);
        EXPECT_EQ(polls.polls() - before, 8);
    }
    EXPECT_EQ(timeoutLogLines(), 0);
    EXPECT_EQ(state.policyMouseList.rowCount(), 1) << "the hidden lists were not reloaded";
    EXPECT_FALSE(playback->timeoutRun().active());
}

TEST_F(PolicyFixture, ASecondTimeoutHandlingEndsTheEarlierTimeoutRunBeforeReloading)
{
    waiter.holdMs = 7777;
    const std::string script = writeScript("timeout.qscr", kHeldPressScript);
    hidePicture();
    addMouseRow(state.mouseList, "PS/wait", "鼠标静止", "1", "2", "",
                picturePolicy(script, picturePath, "2", "100", "L", "90"));
    polls.allow(1);
    playback->toggleFromHotkey(false);
    // The press is in the timeline before the mark, however late a slow machine logs it.
    ASSERT_TRUE(eventually([&] {
        return waiter.holding() == 1 && timeoutLogLines() == 1 &&
               indexOf(timeline.all(), "left down", 0) != std::string::npos;
    })) << "the first timeout run holds its left press";
    const size_t mark = timeline.all().size();

    polls.allow(2);
    ASSERT_TRUE(eventually([&] { return timeoutLogLines() == 2 && waiter.holding() == 1; }));
    ASSERT_TRUE(eventually(
        [&] { return indexOf(timeline.all(), "left down", mark) != std::string::npos; }));
    const auto lines = timeline.all();
    const size_t released = indexOf(lines, "left up", mark);
    const size_t emptied = indexOf(lines, "select policy-mouse -1", mark);
    const size_t pressedAgain = indexOf(lines, "left down", mark);
    ASSERT_NE(released, std::string::npos) << "the earlier run's press was released";
    ASSERT_NE(emptied, std::string::npos) << "the hidden lists were reloaded";
    EXPECT_LT(released, emptied) << "the earlier run ended before the reload";
    EXPECT_LT(emptied, pressedAgain);
    EXPECT_EQ(std::count(lines.begin() + long(mark), lines.end(), "left up"), 1);

    playback->interruptDemo(false);
    EXPECT_TRUE(heldAfter(injector.fake().actions()).empty());
    EXPECT_FALSE(playback->timeoutRun().workers().busy());
    EXPECT_FALSE(playback->mainRun().workers().busy());
}

TEST_F(PolicyFixture, AnUnreadableTimeoutScriptPlaysNothingAndTheWaitGoesOn)
{
    addMouseRow(state.policyMouseList, "0", "鼠标静止", "1", "1");
    playback->mainRun().setActive(true);
    hidePicture();
    polls.onPoll = [&](int poll) {
        if (poll == 3)
            showPicture();
    };
    StopToken stop;
    evaluator->pictureWait(
        playback->mainRun(), Side::Mouse,
        picturePolicy(pathOf("missing.qscr"), picturePath, "2", "100", "L", "90"), stop);
    EXPECT_EQ(polls.polls(), 4);
    EXPECT_EQ(timeoutLogLines(), 4);
    EXPECT_EQ(state.policyMouseList.rowCount(), 0);
    EXPECT_TRUE(eventually([&] { return !playback->timeoutRun().active(); }))
        << "the empty run ended";
}

} // namespace
