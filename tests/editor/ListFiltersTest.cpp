#include "editor/core/ListFilters.h"
#include "EditorTestSupport.h"
#include "editor/core/LoopPacer.h"
#include "editor/core/OperationKinds.h"
#include "messages/MessageText.h"

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

namespace vorlen {
namespace {

using test::StateFixture;
using Texts = std::vector<std::string>;
using namespace std::chrono_literals;

struct ListFiltersTest : StateFixture {
    std::vector<std::pair<long long, long long>> shown;
    std::function<void()> onYield;
    // Yields at every step so that the yield hook can play a loader or the user.
    LoopPacer pacer{[this] {
                        if (onYield)
                            onYield();
                    },
                    [this](long long done, long long total) { shown.emplace_back(done, total); },
                    0ns};

    static bool endsWithClock(const std::string& line, const std::string& head)
    {
        return line.rfind(head, 0) == 0 && line.size() > head.size() &&
               line.find(':', head.size()) != std::string::npos;
    }
};

TEST_F(ListFiltersTest, FilterOutDeletesAdjacentMatchesAndKeepsTheOthersInOrder)
{
    addRows(state.mouseList, {"鼠标左键按下", "鼠标左键按下", "鼠标移动轨迹", "鼠标左键放开"});
    filterOut(state, "鼠标左键", pacer);
    EXPECT_EQ(column(state.mouseList, ColOperation), Texts{"鼠标移动轨迹"});
    EXPECT_EQ(state.mouseList.text(0, ColDuration), "102");
    ASSERT_EQ(view.logLines().size(), 2u);
    EXPECT_TRUE(endsWithClock(view.logLines()[0], "正在过滤... "));
    EXPECT_TRUE(endsWithClock(view.logLines()[1], "数据 鼠标左键 已过滤！"));
    EXPECT_EQ(messageTextUtf8(state.window.statusField(0)), view.logLines()[1]);
    EXPECT_EQ(shown.back(), std::make_pair(0LL, 0LL)); // the progress bar is hidden again
    EXPECT_TRUE(state.subList.isVisible() == false && state.keyboardList.rowCount() == 0);
}

TEST_F(ListFiltersTest, FilterOutFindsMarkedRowsAndExaminesRowsAppendedMeanwhile)
{
    addRows(state.mouseList, {"★鼠标静止", "鼠标右键按下"});
    int appended = 0;
    onYield = [&] {
        if (appended++ < 3000) // a loader still running: far more than one slice
            addRows(state.mouseList, {appended % 2 ? "鼠标静止" : "鼠标中键按下 "});
    };
    filterOut(state, "鼠标静止", pacer);
    const Texts left = column(state.mouseList, ColOperation);
    EXPECT_EQ(left.size(), 1u + 1500u);
    for (const std::string& operation : left)
        EXPECT_EQ(operation.find("鼠标静止"), std::string::npos);
    EXPECT_EQ(left.front(), "鼠标右键按下");
}

TEST_F(ListFiltersTest, FilterOutOverManyRowsMatchesARowByRowDeletion)
{
    std::mt19937 random(7);
    const auto& kinds = operationKinds();
    Texts expected;
    for (int i = 0; i < 5000; ++i) {
        const std::string operation(kinds[random() % kinds.size()].key);
        addRows(state.mouseList, {operation.c_str()});
        if (operation != "鼠标移动轨迹")
            expected.push_back(operation);
    }
    state.mouseList.setSelection(4321);
    const std::string selectedSequence = state.mouseList.text(4321, ColSequence);
    filterOut(state, "鼠标移动轨迹", pacer);
    EXPECT_EQ(column(state.mouseList, ColOperation), expected);
    // The selection follows its row when rows above it go (or goes with its row).
    const int selection = state.mouseList.selection();
    if (selection >= 0) {
        EXPECT_EQ(state.mouseList.text(selection, ColSequence), selectedSequence);
    }
}

TEST_F(ListFiltersTest, ShowOnlyCopiesMatchingRowsWithTheirParentIntoSubList)
{
    addRows(state.mouseList, {"鼠标移动轨迹", "鼠标静止", "★鼠标移动轨迹"});
    state.mouseList.setText(2, ColPolicy, "<PS>policy</PS>");
    showOnly(state, "鼠标移动轨迹", pacer);

    ASSERT_EQ(state.subList.rowCount(), 2);
    const EventTable::Row first = state.subList.row(0);
    EXPECT_EQ(first, (EventTable::Row{"100", "", "鼠标移动轨迹", "", "0", "0", "0", "", ""}));
    const EventTable::Row second = state.subList.row(1);
    EXPECT_EQ(second, (EventTable::Row{"102", "", "★鼠标移动轨迹", "", "20", "40", "2",
                                       "<PS>policy</PS>", ""}));
    EXPECT_TRUE(state.subList.isVisible());
    EXPECT_FALSE(state.mouseList.isVisible());
    for (Button button : {Button::Monitor, Button::Demo, Button::Loop})
        EXPECT_FALSE(state.run.button(button).enabled);
    EXPECT_EQ(state.mouseList.rowCount(), 3); // `mouseList` keeps its rows
    ASSERT_EQ(view.logLines().size(), 2u);
    EXPECT_TRUE(endsWithClock(view.logLines()[0], "正在加载... "));
    EXPECT_TRUE(endsWithClock(view.logLines()[1], "数据 鼠标移动轨迹 加载完毕！"));
}

TEST_F(ListFiltersTest, ShowOnlyWithoutAMatchShowsAnEmptySubListAndStillReportsDone)
{
    addRows(state.subList, {"left from before"});
    addRows(state.mouseList, {"鼠标静止", "鼠标左键按下"});
    showOnly(state, "鼠标中键", pacer);
    EXPECT_EQ(state.subList.rowCount(), 0);
    EXPECT_TRUE(state.subList.isVisible());
    ASSERT_FALSE(view.logLines().empty());
    EXPECT_TRUE(endsWithClock(view.logLines().back(), "数据 鼠标中键 加载完毕！"));
}

TEST_F(ListFiltersTest, ShowOnlyReadsTheRowCountOnceAndShowsProgress)
{
    addRows(state.mouseList, {"鼠标静止", "鼠标静止", "鼠标静止"});
    onYield = [&] { addRows(state.mouseList, {"鼠标静止"}); };
    showOnly(state, "鼠标静止", pacer);
    EXPECT_EQ(state.subList.rowCount(), 3);
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown[0], std::make_pair(1LL, 3LL));
    EXPECT_EQ(shown[2], std::make_pair(3LL, 3LL));
    EXPECT_EQ(shown.back(), std::make_pair(0LL, 0LL));
}

TEST_F(ListFiltersTest, FilterOutRacingALoaderThreadLosesNoOtherRow)
{
    constexpr int kAppended = 20000;
    std::atomic<bool> started{false};
    std::thread loader([&] {
        for (int i = 0; i < kAppended; ++i) {
            state.mouseList.appendRow([&](int, EventTable::Row& cells) {
                cells[ColOperation] = i % 2 ? "鼠标静止" : "鼠标左键按下";
                cells[ColSequence] = std::to_string(i);
            });
            started = true;
        }
    });
    while (!started)
        std::this_thread::yield();
    onYield = [] { std::this_thread::sleep_for(std::chrono::microseconds(50)); };
    filterOut(state, "鼠标静止", pacer);
    loader.join();

    // Still rows appended after the pass ended may remain; every other row is there once,
    // in the order it was appended.
    int expected = 0;
    for (int i = 0; i < state.mouseList.rowCount(); ++i) {
        if (state.mouseList.text(i, ColOperation) != "鼠标左键按下")
            continue;
        EXPECT_EQ(state.mouseList.text(i, ColSequence), std::to_string(expected));
        expected += 2;
    }
    EXPECT_EQ(expected, kAppended);
}

TEST(LoopPacer, YieldsOncePerIntervalNotOncePerRow)
{
    int yields = 0;
    LoopPacer pacer([&] { ++yields; }, nullptr, 1h);
    for (int i = 0; i < 100000; ++i)
        pacer.step(i, 100000);
    EXPECT_EQ(yields, 0);
    LoopPacer eager([&] { ++yields; }, nullptr, 0ns);
    eager.step(1, 2);
    eager.step(2, 2);
    EXPECT_EQ(yields, 2);
}

TEST(EventTableRemoveRowsIf, RemovesOnlyInsideTheRangeAndKeepsTheSelectionOnItsRow)
{
    EventTable table(ListKind::Mouse);
    for (const char* op : {"a", "x", "b", "x", "c", "x"})
        table.appendRow([&](int, EventTable::Row& cells) { cells[ColOperation] = op; });
    const auto isX = [](const EventTable::Row& cells) { return cells[ColOperation] == "x"; };
    table.setSelection(4);
    EXPECT_EQ(table.removeRowsIf(0, 4, isX), 2);
    EXPECT_EQ(test::StateFixture::column(table, ColOperation), (Texts{"a", "b", "c", "x"}));
    EXPECT_EQ(table.selection(), 2);
    table.setSelection(3);
    EXPECT_EQ(table.removeRowsIf(2, 99, isX), 1);
    EXPECT_EQ(table.selection(), -1);
    EXPECT_EQ(table.removeRowsIf(-5, 99, isX), 0);
    EXPECT_EQ(table.rowCount(), 3);
}

} // namespace
} // namespace vorlen
