#include "EditorFixture.h"

#include <QImage>

namespace vorlen {
namespace {

using test::EditorFixture;

struct MarkingWidgetTest : EditorFixture {
    MarkingWidgetTest()
    {
        addRows(state.mouseList, {"鼠标静止", "鼠标左键按下", "鼠标左键放开"});
        settle();
    }
    // The colour drawn at the right end of a cell, clear of its text.
    static QColor cellColour(ReportListView* list, int row, int column)
    {
        const QRect cell = list->visualRect(list->eventModel()->index(row, column));
        const QImage image = list->viewport()->grab().toImage();
        return image.pixelColor(cell.right() - 3, cell.center().y());
    }
    void pressOn(ReportListView* list, int row, Qt::Key key)
    {
        click(list, row);
        QTest::keyClick(list, key);
        settle();
    }
};

TEST_F(MarkingWidgetTest, ColourMarkingDrawsTheOperationCellWhiteOnBlack)
{
    state.menu.colourMarking = true;
    pressOn(mouse, 1, Qt::Key_F7);
    EXPECT_EQ(state.mouseList.text(1, ColOperation), "★鼠标左键按下");
    EXPECT_EQ(state.mouseList.selection(), -1);
    EXPECT_TRUE(mouse->hasFocus() || !QApplication::focusWidget());
    EXPECT_EQ(cellColour(mouse, 1, ColOperation), QColor(Qt::black));
    EXPECT_EQ(
        mouse->eventModel()->data(mouse->eventModel()->index(1, ColOperation), Qt::ForegroundRole),
        QVariant(QBrush(QColor(Qt::white))));
    EXPECT_NE(cellColour(mouse, 1, ColDuration), QColor(Qt::black));
    EXPECT_NE(cellColour(mouse, 0, ColOperation), QColor(Qt::black));

    pressOn(mouse, 1, Qt::Key_F8);
    EXPECT_EQ(state.mouseList.text(1, ColOperation), "鼠标左键按下");
    EXPECT_TRUE(editor->colours().entries(ListKind::Mouse).empty());
    EXPECT_NE(cellColour(mouse, 1, ColOperation), QColor(Qt::black));
}

TEST_F(MarkingWidgetTest, ColoursFollowTheirRowsThroughDeletesAndFilters)
{
    state.menu.colourMarking = true;
    addRows(state.mouseList, {"鼠标右键按下"});
    settle();
    pressOn(mouse, 2, Qt::Key_F7);
    pressOn(mouse, 0, Qt::Key_Delete);
    ASSERT_EQ(state.mouseList.text(1, ColOperation), "★鼠标左键放开");
    EXPECT_EQ(cellColour(mouse, 1, ColOperation), QColor(Qt::black));
    EXPECT_NE(cellColour(mouse, 2, ColOperation), QColor(Qt::black));

    editor->filterOut("鼠标左键按下");
    settle();
    ASSERT_EQ(state.mouseList.text(0, ColOperation), "★鼠标左键放开");
    EXPECT_EQ(cellColour(mouse, 0, ColOperation), QColor(Qt::black));
    EXPECT_NE(cellColour(mouse, 1, ColOperation), QColor(Qt::black));

    state.mouseList.clear(); // a new list has none of the old colours
    addRows(state.mouseList, {"鼠标静止", "鼠标静止"});
    settle();
    for (int row : {0, 1})
        EXPECT_NE(cellColour(mouse, row, ColOperation), QColor(Qt::black));
}

TEST_F(MarkingWidgetTest, SwitchingColoursOffClearsThemAndKeepsTheStars)
{
    state.menu.colourMarking = true;
    addRows(state.keyboardList, {"按下A"});
    settle();
    pressOn(mouse, 0, Qt::Key_F7);
    pressOn(keyboard, 0, Qt::Key_F7);
    ASSERT_EQ(cellColour(keyboard, 0, ColOperation), QColor(Qt::black));

    editor->clearRowColours(); // "颜色标记" switched off
    state.menu.colourMarking = false;
    settle();
    for (ListKind list : {ListKind::Mouse, ListKind::Keyboard, ListKind::Sub})
        EXPECT_TRUE(editor->colours().entries(list).empty());
    EXPECT_NE(cellColour(mouse, 0, ColOperation), QColor(Qt::black));
    EXPECT_NE(cellColour(keyboard, 0, ColOperation), QColor(Qt::black));
    EXPECT_EQ(state.mouseList.text(0, ColOperation), "★鼠标静止");

    state.menu.colourMarking = true; // and on again: the old marks stay uncoloured
    settle();
    EXPECT_NE(cellColour(mouse, 0, ColOperation), QColor(Qt::black));
}

TEST_F(MarkingWidgetTest, AMarkMadeInSubListReachesMouseListAndOutlivesReturn)
{
    state.menu.colourMarking = true;
    editor->showOnly("鼠标左键");
    settle();
    ASSERT_EQ(state.subList.rowCount(), 2);
    ASSERT_TRUE(sub->isVisible());
    ASSERT_FALSE(mouse->isVisible());

    pressOn(sub, 1, Qt::Key_F7); // source row 2 of `mouseList`
    EXPECT_EQ(state.subList.text(1, ColOperation), "★鼠标左键放开");
    EXPECT_EQ(state.mouseList.text(2, ColOperation), "★鼠标左键放开");
    EXPECT_TRUE(
        editor->colours().find(ListKind::Sub, state.subList.rowId(1), ColOperation).has_value());
    EXPECT_TRUE(editor->colours()
                    .find(ListKind::Mouse, state.mouseList.rowId(2), ColOperation)
                    .has_value());
    EXPECT_EQ(cellColour(sub, 1, ColOperation), QColor(Qt::black));
    pressOn(sub, 0, Qt::Key_F7);
    pressOn(sub, 0, Qt::Key_F8);
    EXPECT_EQ(state.mouseList.text(1, ColOperation), "鼠标左键按下");

    editor->contextMenu(ListKind::Sub)->entry("leaveSubList")->trigger();
    settle();
    EXPECT_TRUE(mouse->isVisible());
    EXPECT_FALSE(sub->isVisible());
    EXPECT_TRUE(editor->colours().entries(ListKind::Sub).empty());
    EXPECT_EQ(cellColour(mouse, 2, ColOperation), QColor(Qt::black));
    EXPECT_EQ(state.subList.rowCount(), 2); // rows stay until the next "只看"
    for (Button button : {Button::Monitor, Button::Demo, Button::Loop})
        EXPECT_TRUE(state.run.button(button).enabled);
}

} // namespace
} // namespace vorlen
