#include "EditorTestSupport.h"
#include "app/RowFormat.h"
#include "editor/core/CellColourTable.h"
#include "editor/core/RowMarker.h"

namespace vorlen {
namespace {

using test::StateFixture;

struct MarkingTest : StateFixture {
    CellColourTable colours;
    RowMarker marker{colours, state.menu.colourMarking};
    std::vector<ListKind> repainted;

    MarkingTest()
    {
        colours.setChangeListener([this](ListKind list) { repainted.push_back(list); });
        addRows(state.mouseList, {"鼠标静止", "鼠标左键按下", "鼠标左键放开"});
    }
    std::string operation(int row) const { return state.mouseList.text(row, ColOperation); }
};

TEST_F(MarkingTest, MarksAtMostTwiceAndOneUnmarkRemovesAll)
{
    state.mouseList.setSelection(0);
    EXPECT_FALSE(marker.markRow(state.mouseList, 0));
    EXPECT_EQ(operation(0), "★鼠标静止");
    marker.markRow(state.mouseList, 0);
    EXPECT_EQ(operation(0), "★★鼠标静止");
    marker.markRow(state.mouseList, 0);
    EXPECT_EQ(operation(0), "★★鼠标静止");
    EXPECT_FALSE(marker.unmarkRow(state.mouseList, 0));
    EXPECT_EQ(operation(0), "鼠标静止");
    // Colour marking off: nothing painted, the selection stays.
    EXPECT_TRUE(colours.entries(ListKind::Mouse).empty());
    EXPECT_TRUE(repainted.empty());
    EXPECT_EQ(state.mouseList.selection(), 0);
}

TEST_F(MarkingTest, MarkTextsKeepTheRestOfTheOperation)
{
    EXPECT_EQ(markedOperation(""), "★");
    EXPECT_EQ(markedOperation("a★★b"), "a★★b");
    EXPECT_EQ(withoutMarks("★鼠标★静止★"), "鼠标静止");
    EXPECT_EQ(withoutMarks("按下A"), "按下A");
}

TEST_F(MarkingTest, ColourMarkingPaintsOnlyTheOperationCellAndClearsTheSelection)
{
    state.menu.colourMarking = true;
    state.mouseList.setSelection(1);
    EXPECT_TRUE(marker.markRow(state.mouseList, 1));
    EXPECT_EQ(operation(1), "★鼠标左键按下");
    EXPECT_EQ(state.mouseList.selection(), -1);
    const auto entries = colours.entries(ListKind::Mouse);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].row, state.mouseList.rowId(1));
    EXPECT_EQ(entries[0].column, ColOperation);
    EXPECT_EQ(entries[0].text, kWhite);
    EXPECT_EQ(entries[0].background, kBlack);
    EXPECT_FALSE(colours.find(ListKind::Mouse, state.mouseList.rowId(1), ColDuration));
    EXPECT_EQ(repainted, std::vector<ListKind>{ListKind::Mouse});

    // A second mark replaces the entry instead of adding one.
    marker.markRow(state.mouseList, 1);
    EXPECT_EQ(colours.entries(ListKind::Mouse).size(), 1u);

    state.mouseList.setSelection(1);
    EXPECT_TRUE(marker.unmarkRow(state.mouseList, 1));
    EXPECT_EQ(operation(1), "鼠标左键按下");
    EXPECT_TRUE(colours.entries(ListKind::Mouse).empty()); // the list's own colours
    EXPECT_EQ(state.mouseList.selection(), -1);
}

TEST_F(MarkingTest, RowsTheListDoesNotHaveAreLeftAlone)
{
    state.menu.colourMarking = true;
    EXPECT_FALSE(marker.markRow(state.mouseList, 3));
    EXPECT_FALSE(marker.markRow(state.mouseList, -1));
    EXPECT_TRUE(colours.entries(ListKind::Mouse).empty());
}

TEST(CellColourTable, EntriesAreKeyedByRowAndNeverHoldTheListsOwnColours)
{
    CellColourTable colours;
    colours.setCellColour(ListKind::Keyboard, 4, 2, kBlack, kWhite);
    EXPECT_TRUE(colours.entries(ListKind::Keyboard).empty());
    colours.setCellColour(ListKind::Keyboard, 4, 2, kWhite, kBlack);
    colours.setCellColour(ListKind::Keyboard, 1, 2, rgb(1, 2, 3), kBlack);
    colours.setCellColour(ListKind::Sub, 4, 2, kWhite, kBlack);
    ASSERT_EQ(colours.entries(ListKind::Keyboard).size(), 2u);
    EXPECT_EQ(colours.entries(ListKind::Keyboard)[1].text, rgb(1, 2, 3)); // insertion order
    EXPECT_EQ(rgb(1, 2, 3), 0x030201u);                                   // red in the low byte

    colours.clear(ListKind::Keyboard);
    EXPECT_TRUE(colours.entries(ListKind::Keyboard).empty());
    EXPECT_TRUE(colours.find(ListKind::Sub, 4, 2).has_value());
    EXPECT_TRUE(colours.entries(ListKind::Mouse).empty());
}

} // namespace
} // namespace vorlen
