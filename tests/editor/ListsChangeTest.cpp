#include "editor/core/ListsChange.h"
#include "EditorTestSupport.h"

namespace vorlen {
namespace {

using test::StateFixture;

struct ListsChangeTest : StateFixture {
    CellColourTable colours;

    ListsChangeTest()
    {
        addRows(state.mouseList, {"鼠标静止", "鼠标左键按下", "鼠标左键放开", "鼠标静止"});
        addRows(state.keyboardList, {"按下A", "弹起A"}, "1");
    }
};

TEST_F(ListsChangeTest, AChangeKeepsOnlyTheStretchItTouched)
{
    const ListsChangeRecorder recorder(state, colours);
    state.mouseEvents.remove(1); // the keyboard's Peer cells move with the rows
    const ListsChange change = recorder.finish();
    ASSERT_EQ(change.rows.size(), 2u);
    const RowsDiff& mouse = change.rows[0];
    EXPECT_EQ(mouse.list, ListKind::Mouse);
    EXPECT_EQ(mouse.first, 1);
    // The removed row, and the two after it whose Sequence changed.
    EXPECT_EQ(mouse.before.cells.size(), 3u);
    EXPECT_EQ(mouse.after.cells.size(), 2u);
    EXPECT_EQ(mouse.countBefore, 4);
    EXPECT_EQ(mouse.countAfter, 3);
    EXPECT_EQ(change.rows[1].list, ListKind::Keyboard);
    EXPECT_TRUE(change.colours.empty());
}

TEST_F(ListsChangeTest, NothingChangedIsAnEmptyChange)
{
    const ListsChangeRecorder recorder(state, colours);
    state.mouseList.setSelection(2);
    colours.setCellColour(ListKind::Mouse, state.mouseList.rowId(0), ColOperation, kBlack, kWhite);
    EXPECT_TRUE(recorder.finish().empty());
}

TEST_F(ListsChangeTest, UndoAndRedoRestoreRowsAndColoursAndRefuseOtherLists)
{
    const EventTable::Rows mouseBefore = state.mouseList.snapshot();
    const EventTable::Rows keyboardBefore = state.keyboardList.snapshot();
    const ListsChangeRecorder recorder(state, colours);
    colours.setCellColour(ListKind::Mouse, state.mouseList.rowId(2), ColOperation, kWhite, kBlack);
    state.keyboardEvents.remove(0);
    state.mouseList.setText(3, ColDuration, "7");
    const ListsChange change = recorder.finish();
    const EventTable::Rows mouseAfter = state.mouseList.snapshot();

    ASSERT_TRUE(applyChange(state, colours, change, ChangeDirection::Undo));
    EXPECT_EQ(state.mouseList.snapshot(), mouseBefore);
    EXPECT_EQ(state.keyboardList.snapshot(), keyboardBefore);
    EXPECT_TRUE(colours.entries(ListKind::Mouse).empty());
    EXPECT_FALSE(changeApplies(state, change, ChangeDirection::Undo));

    ASSERT_TRUE(applyChange(state, colours, change, ChangeDirection::Redo));
    EXPECT_EQ(state.mouseList.snapshot(), mouseAfter);
    EXPECT_EQ(colours.entries(ListKind::Mouse).size(), 1u);

    // A row appended since: the change no longer fits, and neither list is touched.
    addRows(state.keyboardList, {"键盘空闲"});
    const EventTable::Rows keyboardNow = state.keyboardList.snapshot();
    EXPECT_FALSE(changeApplies(state, change, ChangeDirection::Undo));
    EXPECT_FALSE(applyChange(state, colours, change, ChangeDirection::Undo));
    EXPECT_EQ(state.mouseList.snapshot(), mouseAfter);
    EXPECT_EQ(state.keyboardList.snapshot(), keyboardNow);
}

} // namespace
} // namespace vorlen
