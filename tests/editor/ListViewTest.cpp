#include "EditorFixture.h"
#include "app/RowAppender.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>

namespace vorlen {
namespace {

using test::EditorFixture;
using Texts = std::vector<std::string>;

struct ListViewTest : EditorFixture {
    void addPeers(EventTable& list, std::initializer_list<const char*> peers, const char* op)
    {
        for (const char* peer : peers)
            list.appendRow([&](int, EventTable::Row& cells) {
                cells[ColDuration] = "5";
                cells[ColOperation] = op;
                cells[ColPeer] = peer;
            });
    }
};

TEST_F(ListViewTest, SelectingARowFollowsThePeerIntoTheOtherList)
{
    addPeers(state.mouseList, {"-1", "2", "0"}, "鼠标静止");
    addPeers(state.keyboardList, {"-1", "1", "2", "4"}, "按下A");

    click(mouse, 1);
    EXPECT_EQ(state.keyboardList.selection(), 2);
    EXPECT_EQ(keyboard->currentIndex().row(), 2);
    EXPECT_EQ(state.window.statusField(1), "1");
    EXPECT_EQ(state.window.statusField(2), "2");

    click(mouse, 0); // Peer "-1": `keyboardList` loses its selection
    EXPECT_EQ(state.keyboardList.selection(), -1);
    EXPECT_FALSE(keyboard->currentIndex().isValid());
    EXPECT_EQ(state.window.statusField(1), "0");
    EXPECT_EQ(state.window.statusField(2), "-1");

    click(keyboard, 1);
    EXPECT_EQ(state.mouseList.selection(), 1);
    EXPECT_EQ(state.window.statusField(2), "1");
    EXPECT_EQ(state.window.statusField(1), "1");

    click(keyboard, 3); // a Peer beyond the other list: no row there to select
    EXPECT_EQ(state.mouseList.selection(), -1);
    EXPECT_EQ(state.window.statusField(1), "4");
}

TEST_F(ListViewTest, ASubListRowFollowsThroughItsSourceRowAndLeavesTheStatusBarAlone)
{
    addPeers(state.mouseList, {"0", "1", "3"}, "鼠标静止");
    addPeers(state.keyboardList, {"0", "0", "0", "0"}, "按下A");
    state.subList.appendRow([](int, EventTable::Row& cells) { cells[kSubColParent] = "2"; });
    state.subList.appendRow([](int, EventTable::Row& cells) { cells[kSubColParent] = "7"; });
    state.subList.setVisible(true);
    state.window.setStatusField(1, "kept");

    click(sub, 0);
    EXPECT_EQ(state.keyboardList.selection(), 3);
    EXPECT_EQ(state.window.statusField(1), "kept");
    click(sub, 1); // its source row is gone: nothing follows
    EXPECT_EQ(state.keyboardList.selection(), 3);
}

TEST_F(ListViewTest, SelectionsMadeByThePlayersAreNotFollowed)
{
    addPeers(state.mouseList, {"0", "1"}, "鼠标静止");
    addPeers(state.keyboardList, {"0", "0"}, "按下A");
    state.keyboardList.setSelection(0);
    state.mouseList.setSelection(1); // what a list player does while it plays
    settle();
    EXPECT_EQ(mouse->currentIndex().row(), 1);
    EXPECT_EQ(state.keyboardList.selection(), 0);
}

TEST_F(ListViewTest, GainingTheFocusSelectsNothing)
{
    addPeers(state.mouseList, {"0", "0"}, "鼠标静止");
    addPeers(state.keyboardList, {"1"}, "按下A");
    settle();
    window.activateWindow();
    keyboard->setFocus(Qt::TabFocusReason);
    mouse->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_EQ(state.mouseList.selection(), -1);
    EXPECT_EQ(state.keyboardList.selection(), -1);
    EXPECT_FALSE(mouse->currentIndex().isValid());
}

TEST_F(ListViewTest, HeaderClicksSwapDurationAndOccurredAtInTheFirstSlot)
{
    for (ReportListView* list : {mouse, keyboard}) {
        QHeaderView* header = list->header();
        const auto clickHeader = [&](int column) {
            const int x = header->sectionViewportPosition(column) + 5;
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
        };
        EXPECT_EQ(list->shownColumnWidth(ColDuration), 88);
        EXPECT_EQ(list->shownColumnWidth(ColOccurredAt), 0);
        clickHeader(ColDuration);
        EXPECT_EQ(list->shownColumnWidth(ColDuration), 0);
        EXPECT_EQ(list->shownColumnWidth(ColOccurredAt), 88);
        clickHeader(ColOperation); // which header does not matter
        EXPECT_EQ(list->shownColumnWidth(ColDuration), 88);
        EXPECT_EQ(list->shownColumnWidth(ColOccurredAt), 0);
        clickHeader(ColDuration);
        EXPECT_EQ(list->shownColumnWidth(ColDuration), 0);
        EXPECT_EQ(list->shownColumnWidth(ColOccurredAt), 88);
        EXPECT_EQ(list->shownColumnWidth(ColOperation), 107);
    }
}

struct EditCase {
    const char* typed;
    const char* stored;
};

struct DurationEdit : EditorFixture, ::testing::WithParamInterface<EditCase> {};

TEST_P(DurationEdit, TheEditedDurationIsNormalised)
{
    addRows(state.mouseList, {"鼠标静止", "鼠标左键按下"});
    ASSERT_TRUE(editDuration(mouse, 1, QString::fromUtf8(GetParam().typed)));
    EXPECT_EQ(state.mouseList.text(1, ColDuration), GetParam().stored);
    EXPECT_EQ(state.mouseList.text(0, ColDuration), "100");
}

INSTANTIATE_TEST_SUITE_P(Table, DurationEdit,
                         ::testing::Values(EditCase{"0", "-"}, EditCase{"", "-"},
                                           EditCase{"abc", "-"}, EditCase{"250ms", "250"},
                                           EditCase{"１２", "12"}, EditCase{"-7", "-7"}));

TEST_F(DurationEdit, EditingATracksDurationScalesItsPointTimes)
{
    addRows(state.mouseList, {"鼠标移动轨迹"});
    state.mouseList.setText(0, ColPointTimes, "0,25,100");
    ASSERT_TRUE(editDuration(mouse, 0, QStringLiteral("50")));
    EXPECT_EQ(state.mouseList.text(0, ColDuration), "50");
    EXPECT_EQ(state.mouseList.text(0, ColPointTimes), "0,13,50");
}

TEST_F(DurationEdit, RowsWithAPolicyAreNeverEditedInPlace)
{
    addRows(state.mouseList, {"鼠标静止"});
    state.mouseList.setText(0, ColPolicy, "<MK>1</MK>");
    EXPECT_FALSE(editDuration(mouse, 0, QStringLiteral("5")));
    EXPECT_EQ(state.mouseList.text(0, ColDuration), "100");
}

TEST_F(DurationEdit, AnEditInSubListIsNormalisedInSubListOnly)
{
    addRows(state.keyboardList, {"按下A"});
    state.subList.appendRow([](int, EventTable::Row& cells) {
        cells[0] = "30";
        cells[kSubColParent] = "0";
    });
    state.subList.setVisible(true);
    ASSERT_TRUE(editDuration(sub, 0, QStringLiteral("０４０")));
    EXPECT_EQ(state.subList.text(0, ColDuration), "40");
    EXPECT_EQ(state.keyboardList.text(0, ColDuration), "100");
}

TEST_F(ListViewTest, TheLeftButtonReleaseIsConsumedOnARowWithAPolicy)
{
    addRows(state.mouseList, {"鼠标静止", "鼠标静止"});
    state.mouseList.setText(1, ColPolicy, "<PS>x</PS>");
    settle();
    QSignalSpy clicked(mouse, &QAbstractItemView::clicked);
    QTest::mouseClick(mouse->viewport(), Qt::LeftButton, {}, rowCentre(mouse, 0));
    EXPECT_EQ(clicked.count(), 1);
    QTest::mouseClick(mouse->viewport(), Qt::LeftButton, {}, rowCentre(mouse, 1));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(state.mouseList.selection(), 1); // the press still selected it
}

TEST_F(ListViewTest, MouseListMenuIsRefusedWhileBusyOrEmpty)
{
    EXPECT_EQ(rightClick(ListKind::Mouse), nullptr);
    addRows(state.mouseList, {"鼠标静止"});
    state.run.apply(RunCommand::Demo);
    EXPECT_EQ(rightClick(ListKind::Mouse), nullptr);
    state.run.apply(RunCommand::Interrupt);
    EXPECT_NE(rightClick(ListKind::Mouse), nullptr);
}

TEST_F(ListViewTest, MenusShowTheirRowEntriesOnlyWithASelection)
{
    addRows(state.mouseList, {"鼠标静止"});
    addRows(state.keyboardList, {"按下A"});
    state.subList.appendRow([](int, EventTable::Row& cells) { cells[kSubColParent] = "0"; });

    // Every menu ends with the history entries, after a separator.
    const auto withHistory = [](Texts texts) {
        texts.insert(texts.end(), {"", "撤销\tCtrl+Z", "重做\tCtrl+Shift+Z"});
        return texts;
    };
    const Texts mouseAll{"演示该项\tCtrl+X", "置入策略",     "移除策略", "删除\tDel",   "只看",
                         "标记该项\tF7",     "取消标记\tF8", "过滤",     "清空\tCtrl+Q"};
    ListContextMenu* menu = rightClick(ListKind::Mouse);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("menu"));
    EXPECT_EQ(shownEntries(menu), withHistory({"只看", "过滤", "清空\tCtrl+Q"}));
    menu->close();
    state.mouseList.setSelection(0);
    EXPECT_EQ(shownEntries(rightClick(ListKind::Mouse)), withHistory(mouseAll));
    const Texts kinds{"鼠标静止", "鼠标轨迹", "鼠标左键", "鼠标右键", "鼠标中键"};
    for (bool filter : {false, true}) {
        QMenu* kindMenu = menu->kindMenu(filter);
        EXPECT_EQ(kindMenu->title(), QStringLiteral("鼠标"));
        EXPECT_EQ(shownEntries(kindMenu), kinds);
    }
    menu->close();

    menu = rightClick(ListKind::Keyboard);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("menu4"));
    EXPECT_EQ(shownEntries(menu), withHistory({"清空\tCtrl+Q"}));
    menu->close();
    state.keyboardList.setSelection(0);
    EXPECT_EQ(shownEntries(rightClick(ListKind::Keyboard)),
              withHistory({"置入策略", "移除策略", "标记该项\tF7", "取消标记\tF8", "删除\tDel",
                           "清空\tCtrl+Q"}));
    menu->close();

    menu = rightClick(ListKind::Sub);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("menu3"));
    EXPECT_EQ(shownEntries(menu), withHistory({"返回"}));
    menu->close();
    state.subList.setSelection(0);
    EXPECT_EQ(shownEntries(rightClick(ListKind::Sub)),
              withHistory({"演示该项", "标记该项\tF7", "取消标记\tF8", "返回"}));
    menu->close();
}

TEST_F(ListViewTest, MenuEntriesReachTheirActions)
{
    addRows(state.mouseList, {"鼠标静止", "鼠标左键按下"});
    addRows(state.keyboardList, {"按下A"});
    state.mouseList.setSelection(1);
    state.keyboardList.setSelection(0);
    ListContextMenu* menu = editor->contextMenu(ListKind::Mouse);
    menu->entry("demoThisItem")->trigger();
    menu->entry("putPolicyIntoRow")->trigger();
    editor->contextMenu(ListKind::Keyboard)->entry("putPolicyIntoRow")->trigger();
    EXPECT_EQ(demos, (std::vector<std::pair<ListKind, int>>{{ListKind::Mouse, 1}}));
    EXPECT_EQ(policies, (std::vector<std::pair<ListKind, int>>{{ListKind::Mouse, 1},
                                                               {ListKind::Keyboard, 0}}));
    menu->entry("deleteRow")->trigger();
    EXPECT_EQ(state.mouseList.rowCount(), 1);
    view.answers = {false};
    menu->entry("clearMouseList")->trigger();
    EXPECT_EQ(state.mouseList.rowCount(), 1); // No leaves the list as it was
    ASSERT_EQ(view.confirmations().size(), 1u);
    EXPECT_EQ(view.confirmations()[0],
              std::make_pair(std::string("信息"), std::string("本操作无法还原，请问是否继续？")));
    view.answers = {true};
    editor->contextMenu(ListKind::Keyboard)->entry("clearKeyboardList")->trigger();
    EXPECT_EQ(state.keyboardList.rowCount(), 0);
    EXPECT_EQ(state.mouseList.rowCount(), 1);
}

// A policy is read from the row's tooltip and taken off through the menu; the row then waits
// nothing.
TEST_F(ListViewTest, ARowsPolicyShowsAsItsTooltipAndCanBeRemoved)
{
    addRows(state.keyboardList, {"按下A", "键盘空闲"});
    state.keyboardList.setText(1, ColDuration, "PS等按钮");
    state.keyboardList.setText(1, ColPolicy, "waiting-mouse3");
    settle();
    const auto tooltip = [&](int row, int column) {
        return keyboard->model()->index(row, column).data(Qt::ToolTipRole).toString();
    };
    EXPECT_EQ(tooltip(1, ColOperation), QStringLiteral("策略：waiting-mouse3"));
    EXPECT_EQ(tooltip(1, ColDuration), QStringLiteral("策略：waiting-mouse3"));
    EXPECT_TRUE(tooltip(0, ColOperation).isEmpty());

    ListContextMenu* menu = editor->contextMenu(ListKind::Keyboard);
    state.keyboardList.setSelection(0);
    menu->entry("removePolicy")->trigger();
    EXPECT_EQ(state.keyboardList.text(0, ColDuration), "100") << "a row without a policy is kept";
    state.keyboardList.setSelection(1);
    menu->entry("removePolicy")->trigger();
    EXPECT_EQ(state.keyboardList.text(1, ColDuration), "0");
    EXPECT_EQ(state.keyboardList.text(1, ColPolicy), "");
    settle();
    EXPECT_TRUE(tooltip(1, ColOperation).isEmpty());
    ASSERT_TRUE(editor->contextMenu(ListKind::Mouse)->entry("removePolicy"));
}

// Rows as a recording makes them, interleaved; deleting through the menu renumbers the list
// and moves the other list's Peers with the rows they point at.
TEST_F(ListViewTest, DeletingARowKeepsSequenceAndPeerRight)
{
    appendMouseRow(state, "鼠标静止", "5");     // mouse 0, peer -1
    appendKeyboardRow(state, "按下A", "5");     // key 0, peer 0
    appendMouseRow(state, "鼠标左键按下", "5"); // mouse 1, peer 0
    appendMouseRow(state, "鼠标左键放开", "-"); // mouse 2, peer 0
    appendKeyboardRow(state, "弹起A", "5");     // key 1, peer 2
    state.mouseList.setSelection(1);
    editor->contextMenu(ListKind::Mouse)->entry("deleteRow")->trigger();
    ASSERT_EQ(state.mouseList.rowCount(), 2);
    EXPECT_EQ(state.mouseList.text(1, ColOperation), "鼠标左键放开");
    EXPECT_EQ(state.mouseList.text(1, ColSequence), "2");
    EXPECT_EQ(state.keyboardList.text(0, ColPeer), "0");
    EXPECT_EQ(state.keyboardList.text(1, ColPeer), "1") << "follows the release to its new row";

    state.keyboardList.setSelection(0);
    editor->contextMenu(ListKind::Keyboard)->entry("deleteRow")->trigger();
    EXPECT_EQ(state.keyboardList.text(0, ColSequence), "1");
    EXPECT_EQ(state.mouseList.text(1, ColPeer), "-1") << "its key row went: no row before it";
}

} // namespace
} // namespace vorlen
