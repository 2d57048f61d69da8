#include "PolicyTestSupport.h"

using namespace vorlen;
using namespace vorlen::test;

namespace {

class WindowWaitTest : public PolicyFixture {
protected:
    // Waits with a finder that finds the window from poll `appearsAt` on (0: never); returns
    // the poll count and whether it was found.
    std::pair<int, bool> waitFor(const std::string& durationCell, const std::string& policy,
                                 int appearsAt)
    {
        int looks = 0;
        const int before = polls.polls();
        const auto find = [&]() -> std::optional<WindowInfo> {
            ++looks;
            if (appearsAt > 0 && polls.polls() - before >= appearsAt)
                return WindowInfo{"XTerm", "notes", 1, 2, 3, 4};
            return std::nullopt;
        };
        StopToken stop;
        const bool found =
            evaluator
                ->windowWait(durationCell, policy,
                             CoreMessage::about(MessageKind::WaitForWindow, "XTerm"), find, stop)
                .has_value();
        EXPECT_EQ(looks, polls.polls() - before + 1)
            << "a look before each poll and after the last";
        return {polls.polls() - before, found};
    }
};

TEST_F(WindowWaitTest, TheWindowFoundEndsTheWaitAtThatPoll)
{
    EXPECT_EQ(waitFor("100", "", 3), std::make_pair(3, true));
}

TEST_F(WindowWaitTest, TheTimeoutIsWindowWaitOrThePicturePolicysOwn)
{
    struct Case {
        std::string duration;
        std::string policy;
        int windowWaitSeconds;
        int expectedPolls;
    };
    const Case cases[] = {
        {"100", "", 10, 100},
        {"100", "", 0, 0},
        {"100", "", 2, 20},
        // A picture policy that handles its timeout decides instead (its own 100 ms polls).
        {"PS/pic", picturePolicy("t.qscr", "p.bmp", "2", "700", "L", "90"), 10, 7},
        // One that does not handle it leaves the setting in charge.
        {"PS/pic", picturePolicy("t.qscr", "p.bmp", "1", "700", "L", "90"), 1, 10},
        {"MK/sync", "<MK>1</MK>", 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration + " " + c.policy + " " + std::to_string(c.windowWaitSeconds));
        state.windowWaitSeconds = c.windowWaitSeconds;
        const auto [pollsTaken, found] = waitFor(c.duration, c.policy, 0);
        EXPECT_FALSE(found);
        EXPECT_EQ(pollsTaken, c.expectedPolls);
    }
    EXPECT_EQ(timeoutLogLines(), 0) << "a window wait runs no timeout script";
}

TEST_F(WindowWaitTest, TheStatusBarTellsWhatIsAwaitedAndIsClearedAfter)
{
    state.windowWaitSeconds = 2;
    waitFor("100", "", 0);
    const auto lines = view.calls();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "status0 等待窗口出现：XTerm 已等 0 秒"),
              lines.end())
        << ::testing::PrintToString(lines);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "status0 等待窗口出现：XTerm 已等 1 秒"),
              lines.end());
    EXPECT_EQ(lines.back(), "status0 ");
}

TEST_F(WindowWaitTest, AStopEndsTheWaitAtOnce)
{
    state.windowWaitSeconds = 1000;
    polls.allow(2);
    WaitThread wait([&](const StopToken& stop) {
        evaluator->windowWait(
            "100", "", CoreMessage::about(MessageKind::WaitForWindow, "w"),
            [] { return std::optional<WindowInfo>(); }, stop);
    });
    ASSERT_TRUE(eventually([&] { return polls.polls() == 3; }));
    EXPECT_FALSE(wait.finished());
    wait.stop();
    EXPECT_TRUE(wait.finished());
}

} // namespace
