#include "EditorFixture.h"
#include "messages/MessageText.h"

#include <QTimer>

#include <chrono>

namespace vorlen {
namespace {

using test::EditorFixture;

struct FilterWidgetTest : EditorFixture {
    QAction* kindEntry(bool filter, std::string_view id) const
    {
        ListContextMenu* menu = editor->contextMenu(ListKind::Mouse);
        return menu->entry(id, menu->kindMenu(filter));
    }
};

TEST_F(FilterWidgetTest, TheKindMenusSitUnderOnlyViewAndFilter)
{
    ListContextMenu* menu = editor->contextMenu(ListKind::Mouse);
    EXPECT_EQ(menu->entry("showOnly")->menu()->actions().value(0)->menu(), menu->kindMenu(false));
    EXPECT_EQ(menu->entry("filter")->menu()->actions().value(0)->menu(), menu->kindMenu(true));
}

TEST_F(FilterWidgetTest, FilterFromTheMenuDeletesAdjacentMatches)
{
    addRows(state.mouseList, {"鼠标左键按下", "鼠标左键按下", "鼠标移动轨迹", "鼠标左键放开"});
    addRows(state.keyboardList, {"按下A"});
    kindEntry(true, "left")->trigger();
    settle();
    EXPECT_EQ(column(state.mouseList, ColOperation), std::vector<std::string>{"鼠标移动轨迹"});
    EXPECT_EQ(mouse->model()->rowCount(), 1);
    EXPECT_EQ(state.keyboardList.rowCount(), 1);
    EXPECT_TRUE(view.confirmations().empty()); // no confirmation for "过滤"
}

TEST_F(FilterWidgetTest, OnlyViewWithoutAMatchShowsAnEmptySubListUntilReturn)
{
    addRows(state.mouseList, {"鼠标静止"});
    kindEntry(false, "track")->trigger();
    settle();
    EXPECT_TRUE(sub->isVisible());
    EXPECT_FALSE(mouse->isVisible());
    EXPECT_EQ(sub->model()->rowCount(), 0);
    EXPECT_NE(messageTextUtf8(state.window.statusField(0)).find("数据 鼠标移动轨迹 加载完毕！"),
              std::string::npos);
    EXPECT_FALSE(state.run.button(Button::Monitor).enabled);

    ListContextMenu* menu = rightClick(ListKind::Sub);
    ASSERT_NE(menu, nullptr);
    menu->entry("leaveSubList")->trigger();
    settle();
    EXPECT_TRUE(mouse->isVisible());
    EXPECT_FALSE(sub->isVisible());
    EXPECT_TRUE(state.run.button(Button::Monitor).enabled);
}

TEST_F(FilterWidgetTest, CtrlQInSubListClearsMouseListAndKeepsTheCopiedRows)
{
    addRows(state.mouseList, {"鼠标静止", "鼠标右键按下", "鼠标静止"});
    editor->showOnly("鼠标静止");
    settle();
    view.answers = {false, true};
    QTest::keyClick(sub, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(state.mouseList.rowCount(), 3);
    QTest::keyClick(sub, Qt::Key_Q, Qt::ControlModifier);
    settle();
    ASSERT_EQ(view.confirmations().size(), 2u);
    EXPECT_EQ(view.confirmations()[1].second, "本操作无法还原，请问是否继续？");
    EXPECT_EQ(state.mouseList.rowCount(), 0);
    EXPECT_EQ(column(state.subList, kSubColParent), (std::vector<std::string>{"0", "2"}));
    EXPECT_EQ(sub->model()->rowCount(), 2);
}

TEST_F(FilterWidgetTest, LongPassesKeepTheWindowAnsweringAndShowProgress)
{
    constexpr int kRows = 100000;
    std::vector<EventTable::Row> rows(kRows, EventTable::Row(8));
    for (int i = 0; i < kRows; ++i) {
        rows[i][ColDuration] = "16";
        rows[i][ColOperation] = i % 3 ? "鼠标移动轨迹" : "鼠标静止";
    }
    state.mouseList.assignRows(std::move(rows));
    settle();

    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(5);
    for (const bool filter : {false, true}) {
        ticks = 0;
        view.clear();
        const auto start = std::chrono::steady_clock::now();
        if (filter)
            editor->filterOut("鼠标静止");
        else
            editor->showOnly("鼠标移动轨迹");
        const auto took = std::chrono::steady_clock::now() - start;
        ASSERT_FALSE(view.progress().empty());
        EXPECT_EQ(view.progress().back(), std::make_pair(0LL, 0LL));
        // Whenever the pass lasted a few frames, the event loop ran inside it.
        if (took > std::chrono::milliseconds(60)) {
            EXPECT_GT(ticks, 0);
            EXPECT_GT(view.progress().size(), 1u);
            EXPECT_LE(view.progress().front().first, view.progress().front().second);
        }
    }
    EXPECT_EQ(state.subList.rowCount(), kRows - (kRows + 2) / 3);
    EXPECT_EQ(state.mouseList.rowCount(), kRows - (kRows + 2) / 3);
}

} // namespace
} // namespace vorlen
