#include "PlaybackTestSupport.h"
#include "app/WindowMark.h"
#include "platform/fake/FakeWindowQuery.h"
#include "playback/PolicyWaiter.h"
#include "playback/WindowFollower.h"

using namespace vorlen;
using namespace vorlen::test;

namespace {

const std::string kPress = "鼠标左键按下";
const std::string kRelease = "鼠标左键放开";
const std::string kStill = "鼠标静止";

std::string markOf(const std::string& windowClass, const std::string& title, int dx, int dy)
{
    return formatWindowMark({windowClass, title, dx, dy});
}

// A player thread's lines without its selections and short polls.
std::vector<std::string> injectionsAndDeadlines(std::vector<std::string> lines)
{
    std::erase_if(lines, [](const std::string& line) {
        return line.rfind("select ", 0) == 0 || line.rfind("delay ", 0) == 0;
    });
    return lines;
}

void setWindowCell(EventTable& list, int row, const std::string& mark)
{
    list.setText(row, ColWindow, mark);
}

TEST(WindowFollower, ChoosesByClassAndTitleThenByAUniqueClass)
{
    const std::vector<WindowInfo> windows = {
        {"XTerm", "build", 10, 10, 100, 100},
        {"XTerm", "notes", 20, 20, 100, 100},
        {"Gimp", "untitled", 30, 30, 100, 100},
        {"XTerm", "notes", 40, 40, 100, 100}, // lower in the stack
    };
    struct Case {
        WindowMark mark;
        int expectedX; // -1: none
    };
    const Case cases[] = {
        {{"XTerm", "notes", 0, 0}, 20}, // the topmost of the same class and title
        {{"XTerm", "build", 0, 0}, 10},
        {{"Gimp", "renamed", 0, 0}, 30},  // the only window of its class
        {{"XTerm", "renamed", 0, 0}, -1}, // ambiguous: three of its class
        {{"Emacs", "notes", 0, 0}, -1},   // absent
        {{"xterm", "notes", 0, 0}, -1},   // classes compare exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark.windowClass + " " + c.mark.title);
        const auto chosen = chooseWindow(windows, c.mark);
        EXPECT_EQ(chosen ? chosen->x : -1, c.expectedX);
    }
    EXPECT_FALSE(chooseWindow({}, {"XTerm", "notes", 0, 0}));
}

// A window wait that blocks until the test lets it end, with a window or without.
class HeldWindowWaiter final : public PolicyWaiter {
public:
    void pictureWait(PlaybackRun&, Side, const std::string&, const StopToken&) override {}
    void syncWait(PlaybackRun&, Side, const std::string&, const StopToken&) override {}
    std::optional<WindowInfo> windowWait(const std::string&, const std::string&,
                                         const CoreMessage& what, const WindowFinder& find,
                                         const StopToken& stop) override
    {
        waits.add(what.subject);
        ++entered;
        while (!opened.load() && !stop.stopRequested())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return find();
    }
    Timeline waits;
    std::atomic<int> entered{0};
    std::atomic<bool> opened{false};
};

class WindowFollowTest : public PlaybackFixture {
protected:
    WindowFollowTest() { state.delayMode = DelayMode::System; }

    std::vector<std::string> playAndListInjected(PolicyWaiter* policies = nullptr)
    {
        Playback& run = makePlayback();
        run.setWindowQuery(&windows);
        if (policies)
            run.setPolicyWaiter(*policies);
        run.toggleFromHotkey(false);
        EXPECT_TRUE(waitIdle());
        return injected();
    }
    std::vector<std::string> injected()
    {
        std::vector<std::string> out;
        for (const InjectedAction& action : injector.fake().actions())
            out.push_back(describe(action));
        return out;
    }
    // A click at (100, 50) recorded at offset (30, 20) in "XTerm"/"notes", and a track whose
    // first point (110, 60) was at offset (40, 30).
    void addRecordedRows()
    {
        addMouseRow(state.mouseList, "100", kStill, "0", "0");
        addMouseRow(state.mouseList, "50", kPress, "100", "50");
        setWindowCell(state.mouseList, 1, markOf("XTerm", "notes", 30, 20));
        addTrackRow(state.mouseList, "40", "512_110,512_120", "512_60,512_61", "0,20");
        setWindowCell(state.mouseList, 2, markOf("XTerm", "notes", 40, 30));
        addMouseRow(state.mouseList, "10", kRelease, "120", "61");
    }

    long missingWindowLines()
    {
        const auto lines = logLines();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.rfind("未找到窗口 XTerm \"notes\"，在录制位置演示 ", 0) == 0;
        });
    }

    FakeWindowQuery windows;
};

TEST_F(WindowFollowTest, WithoutTheOptionMarkedRowsPlayExactlyAsUnmarkedOnes)
{
    addRecordedRows();
    windows.setWindows({{"XTerm", "notes", 500, 400, 300, 200}});
    state.menu.followWindows = false;
    const std::vector<std::string> marked = playAndListInjected();
    EXPECT_EQ(windows.queryCount(), 0);

    playback.reset();
    injector.fake().clear();
    for (int row = 0; row < state.mouseList.rowCount(); ++row)
        setWindowCell(state.mouseList, row, "");
    state.menu.followWindows = true; // nothing to follow
    EXPECT_EQ(playAndListInjected(), marked);
    EXPECT_EQ(marked,
              (std::vector<std::string>{"move 0,0", "move 100,50", "left down", "move 110,60",
                                        "move 120,61", "move 120,61", "left up"}));
}

TEST_F(WindowFollowTest, RowsAndTracksLandAtTheirOffsetInTheWindowsFrameNow)
{
    addRecordedRows();
    // The window moved from (70, 30) to (500, 400); another class is open too.
    windows.setWindows({{"Other", "x", 0, 0, 2000, 2000}, {"XTerm", "notes", 500, 400, 300, 200}});
    state.menu.followWindows = true;
    EXPECT_EQ(playAndListInjected(),
              (std::vector<std::string>{"move 0,0", "move 530,420", "left down", "move 540,430",
                                        "move 550,431", "move 120,61", "left up"}))
        << "the track keeps its shape; an unmarked row keeps its place";
    EXPECT_EQ(missingWindowLines(), 0);
}

TEST_F(WindowFollowTest, AMissingWindowIsWaitedForAndAfterTheWaitTheRowPlaysWhereItWasRecorded)
{
    addMouseRow(state.mouseList, "50", kPress, "100", "50");
    setWindowCell(state.mouseList, 0, markOf("XTerm", "notes", 30, 20));
    state.menu.followWindows = true;
    HeldWindowWaiter policies;
    policies.opened = true; // the wait ends at once, still without the window
    EXPECT_EQ(playAndListInjected(&policies),
              (std::vector<std::string>{"move 100,50", "left down"}));
    EXPECT_EQ(policies.waits.all(), (std::vector<std::string>{"XTerm \"notes\""}));
    EXPECT_EQ(missingWindowLines(), 1) << ::testing::PrintToString(logLines());
}

TEST_F(WindowFollowTest, KeysDueAfterAFollowedRowWaitUntilItsWindowIsFound)
{
    // The press is due at 100; the second key at 150, the first at 0.
    addMouseRow(state.mouseList, "100", kStill, "0", "0");
    addMouseRow(state.mouseList, "100", kPress, "100", "50");
    setWindowCell(state.mouseList, 1, markOf("XTerm", "notes", 30, 20));
    addKeyRow(state.keyboardList, "150", "1", "65");
    addKeyRow(state.keyboardList, "10", "2", "65");
    state.menu.followWindows = true;
    // The keyboard's wait for 150 is held until the mouse is in its window wait, so the key
    // list cannot get there first by the fake clock's speed alone.
    waiter.holdMs = 150;
    HeldWindowWaiter policies;
    Playback& run = makePlayback();
    run.setWindowQuery(&windows);
    run.setPolicyWaiter(policies);
    run.toggleFromHotkey(false);
    ASSERT_TRUE(eventually([&] { return policies.entered.load() == 1; }));
    waiter.release();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::vector<std::string> actions = injected();
    std::sort(actions.begin(), actions.end());
    EXPECT_EQ(actions, (std::vector<std::string>{"key 65 down", "move 0,0"}))
        << "the key due at 150 waits for the window of the row due at 100";
    windows.setWindows({{"XTerm", "notes", 500, 400, 300, 200}});
    policies.opened = true;
    ASSERT_TRUE(waitIdle());
    // The keyboard released its wait for 150 (the clock then stood at 150) when the window was
    // found: the press plays then, the key 50 ms after it, as recorded.
    EXPECT_EQ(injectionsAndDeadlines(timeline.threadOf("key 65 down")),
              (std::vector<std::string>{"key 65 down", "until 150 mode 1", "until 200 mode 1",
                                        "key 65 up", "until 210 mode 1"}));
    EXPECT_EQ(injectionsAndDeadlines(timeline.threadOf("move 0,0")),
              (std::vector<std::string>{"move 0,0", "until 100 mode 1", "move 530,420", "left down",
                                        "until 250 mode 1"}));
}

} // namespace
