/*
 * Checks how appending a mouse or keyboard row fills its cells and updates what surrounds it: the
 * link to the other list, the selection, the last-row indices and the status count. The tests
 * append to a real AppState that has a fake clock and a view that records its calls.
 */
#include "app/RowAppender.h"
#include "app/AppState.h"
#include "app/SettingsStore.h"
#include "messages/MessageText.h"
#include "platform/fake/FakeClock.h"
#include "support/RecordingView.h"

#include <gtest/gtest.h>

using namespace vorlen;

namespace {

struct AppendFixture : ::testing::Test {
    FakeClock clock;
    SettingsStore settings{"/nonexistent-folder-for-tests"};
    AppState state{clock, settings};
    RecordingView view;
    void SetUp() override { state.window.attachView(&view); }
};

TEST_F(AppendFixture, FirstRowsOfARecordingPointAtEachOther)
{
    const int still = appendMouseRow(state, "鼠标静止", "...");
    const int idle = appendKeyboardRow(state, "键盘空闲", "...");
    EXPECT_EQ(still, 0);
    EXPECT_EQ(idle, 0);
    // The peer is the last row of the other list at append time. The keyboard list was still empty
    // for the mouse row, hence -1, while the keyboard row finds mouse row 0.
    EXPECT_EQ(state.mouseList.text(0, ColPeer), "-1");
    EXPECT_EQ(state.keyboardList.text(0, ColPeer), "0");
    EXPECT_EQ(state.mouseList.text(0, ColDuration), "...");
    EXPECT_EQ(state.mouseList.text(0, ColOperation), "鼠标静止");
    EXPECT_EQ(state.mouseList.text(0, ColSequence), "1");
    EXPECT_EQ(state.mouseList.text(0, ColXData), "");
    EXPECT_EQ(state.mouseList.selection(), 0);
    EXPECT_EQ(state.keyboardList.selection(), 0);
    EXPECT_EQ(state.lastMouseRow.load(), 0);
    EXPECT_EQ(state.lastKeyboardRow.load(), 0);
    EXPECT_EQ(view.calls().back(), "status0 已捕获放行：2");
}

TEST_F(AppendFixture, SequenceIsTheCountAtAppendTimeAndIsNotRenumbered)
{
    for (int i = 0; i < 3; ++i)
        appendMouseRow(state, "鼠标左键按下", "-");
    // Leaves two rows numbered 2 and 3. The next row is the third again and also gets 3, so
    // sequence numbers can repeat after a removal.
    state.mouseList.removeRow(0);
    const int index = appendMouseRow(state, "鼠标左键放开", "-");
    EXPECT_EQ(index, 2);
    EXPECT_EQ(state.mouseList.text(0, ColSequence), "2");
    EXPECT_EQ(state.mouseList.text(1, ColSequence), "3");
    EXPECT_EQ(state.mouseList.text(2, ColSequence), "3");
}

TEST_F(AppendFixture, StatusSumCountsRowsThatWereThereBefore)
{
    // These rows go straight into the list, past the appending functions, so the 3 below must come
    // from the list sizes: two keyboard rows and one mouse row.
    state.keyboardList.appendRow(
        [](int, EventTable::Row& cells) { cells[ColOperation] = "按下A"; });
    state.keyboardList.appendRow(
        [](int, EventTable::Row& cells) { cells[ColOperation] = "弹起A"; });
    appendMouseRow(state, "鼠标静止", "...");
    EXPECT_EQ(messageTextUtf8(state.window.statusField(0)), "已捕获放行：3");
    EXPECT_EQ(state.mouseList.text(0, ColPeer), "1");
}

TEST_F(AppendFixture, OccurredAtFollowsTheTimeSourceAtAppendTime)
{
    clock.set(123456789);
    state.menu.tickTimeSource = true;
    appendMouseRow(state, "鼠标静止", "...");
    state.menu.tickTimeSource = false;
    appendMouseRow(state, "鼠标静止", "...");
    EXPECT_EQ(state.mouseList.text(0, ColOccurredAt), "123456789");
    const std::string clockTextCell = state.mouseList.text(1, ColOccurredAt);
    // The time of day is not known here, so the cell is parsed and rebuilt: 09:05:07 would come
    // back as 9:5:7 and fail to match.
    int h = -1, m = -1, s = -1;
    ASSERT_EQ(std::sscanf(clockTextCell.c_str(), "%d:%d:%d", &h, &m, &s), 3) << clockTextCell;
    EXPECT_EQ(clockTextCell, std::to_string(h) + ":" + std::to_string(m) + ":" + std::to_string(s))
        << "no leading zeros";
}

} // namespace
