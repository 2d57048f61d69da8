/*
 * Feeds CaptureController mouse and key events as a user would make them and reads back the
 * returned command, the selection state and the scene to draw. A press, move and release complete
 * a selection, which brings up the toolbar; after that, presses act on the toolbar, the menu, the
 * selection's edges or its inside. Tests that need a finished selection get it from dragWith and
 * aim later events at the toolbar or menu rectangle that selection leads to, so the order of
 * events matters throughout.
 */
#include "lab/core/CaptureController.h"

#include <gtest/gtest.h>

using namespace vorlen;

namespace {

constexpr int kSW = 1920;
constexpr int kSH = 1080;

// Presses at `from`, moves to `to` and releases there.
CaptureCommand dragWith(CaptureController& c, Point from, Point to)
{
    c.mouseMove(from);
    c.leftDown(from);
    c.mouseMove(to);
    return c.leftUp(to);
}

TEST(CaptureController, DrawingCompletesASelectionWithItsToolbar)
{
    CaptureController c(kSW, kSH);
    c.mouseMove({300, 200});
    EXPECT_TRUE(c.scene().magnifier);
    EXPECT_FALSE(c.scene().selection);
    c.leftDown({300, 200});
    c.mouseMove({500, 350});
    EXPECT_TRUE(c.scene().selection);
    EXPECT_EQ(c.scene().sizeLabel, (Point{200, 150}));
    EXPECT_TRUE(c.scene().magnifier);
    c.leftUp({500, 350});
    EXPECT_TRUE(c.selection().selected);
    EXPECT_EQ(c.selection().selection, (Edges{300, 200, 500, 350}));
    EXPECT_TRUE(c.scene().toolbar);
    EXPECT_FALSE(c.scene().magnifier);
    // The bar is 329 wide and 28 high. Its right side lines up with the selection, 500 - 329 =
    // 171, and it starts 6 below it, 350 + 6 = 356.
    EXPECT_EQ(c.selection().toolbarRect, (Edges{171, 356, 500, 384}));
}

TEST(CaptureController, AClickWithoutDraggingSelectsTheEmptyRectangle)
{
    CaptureController c(kSW, kSH);
    c.leftDown({700, 700});
    // With no move between press and release, the completed selection equals a default Edges, not
    // a rectangle at 700,700.
    c.leftUp({700, 700});
    EXPECT_TRUE(c.selection().selected);
    EXPECT_EQ(c.selection().selection, (Edges{}));
    EXPECT_EQ(c.scene().selectionDrawn, (Edges{}));
}

TEST(CaptureController, ToolbarHoverHighlightsAndPressActs)
{
    CaptureController c(kSW, kSH);
    dragWith(c, {300, 200}, {500, 350});
    const Edges bar = c.selection().toolbarRect;
    c.mouseMove({bar.left + 300, bar.top + 10});
    EXPECT_EQ(c.scene().toolbarHighlight.x1, 267);
    c.mouseMove({bar.left + 225, bar.top + 10});
    EXPECT_FALSE(c.scene().toolbarHighlight.highlighted()) << "the drop-down arrow never lights";
    // The offsets are measured from the bar's left side and fall on buttons 1, 7, 10 and 11 of the
    // toolbar hit map.
    const struct {
        int x;
        CaptureCommand command;
    } presses[] = {{10, CaptureCommand::None},
                   {180, CaptureCommand::Save},
                   {250, CaptureCommand::Close},
                   {300, CaptureCommand::Finish}};
    // One controller takes all four presses, so the selection and its bar must also stay where
    // they are after a press that returned a command.
    for (const auto& press : presses) {
        c.mouseMove({bar.left + press.x, bar.top + 12});
        EXPECT_EQ(c.leftDown({bar.left + press.x, bar.top + 12}), press.command) << press.x;
        c.leftUp({bar.left + press.x, bar.top + 12});
    }
}

TEST(CaptureController, DoubleClickFinishesOnlyOnceSelected)
{
    CaptureController c(kSW, kSH);
    EXPECT_EQ(c.leftDoubleClick({5, 5}), CaptureCommand::None);
    dragWith(c, {300, 200}, {500, 350});
    EXPECT_EQ(c.leftDoubleClick({1500, 900}), CaptureCommand::Finish) << "also outside";
}

// Two monitors, the right one shorter: each panel keeps to the monitor it opens on, while a
// place on no monitor falls back to the whole screen.
TEST(CaptureController, PanelsKeepToTheMonitorTheyOpenOn)
{
    CaptureController c(1824, 768);
    c.setMonitors({{0, 0, 1024, 768}, {1024, 0, 1824, 600}});
    // Right and bottom sides are exclusive: x 1023 still belongs to the left monitor, while x 1024
    // is the first column of the right one.
    EXPECT_EQ(c.monitorAt({1023, 767}), (Edges{0, 0, 1024, 768}));
    EXPECT_EQ(c.monitorAt({1024, 599}), (Edges{1024, 0, 1824, 600}));
    EXPECT_EQ(c.monitorAt({1024, 600}), (Edges{0, 0, 1824, 768})) << "below the right one";

    c.mouseMove({1300, 500});
    EXPECT_EQ(c.scene().pointerMonitor, (Edges{1024, 0, 1824, 600}));
    dragWith(c, {1100, 400}, {1300, 580});
    // Below, the bar would end at 580 + 6 + 28 = 614, past the monitor's 600, so it ends 4 above
    // the selection, at 396. Its left side would be 1300 - 329 = 971, so it starts 5 inside the
    // monitor, at 1029.
    EXPECT_EQ(c.selection().toolbarRect, (Edges{1029, 368, 1358, 396}))
        << "no room below within the monitor: above, and not left over the border";
    c.rightUp({1200, 500});
    // Downwards the menu would reach 504 + 256 = 760, so it opens upwards and ends 2 above the
    // pointer, while still opening to the right.
    EXPECT_EQ(c.selection().menuRect, (Edges{1204, 242, 1359, 498}));
}

TEST(CaptureController, RightClicksCloseResetOrOpenTheMenu)
{
    CaptureController c(kSW, kSH);
    EXPECT_EQ(c.rightUp({50, 50}), CaptureCommand::Close) << "before a selection";

    dragWith(c, {300, 200}, {500, 350});
    EXPECT_EQ(c.rightUp({400, 300}), CaptureCommand::None);
    EXPECT_TRUE(c.selection().menuShown);
    EXPECT_EQ(c.selection().menuRect, (Edges{404, 304, 559, 560}));
    EXPECT_TRUE(c.scene().menu);
    // Row 150 of the menu lies in item 7, which runs from 138 to 160.
    c.mouseMove({450, 304 + 150});
    EXPECT_EQ(c.scene().menuHighlight.item, 7);

    // The menu is still open here, and the right click outside the selection resets everything
    // instead of moving the menu.
    c.mouseMove({10, 10});
    EXPECT_EQ(c.rightUp({10, 10}), CaptureCommand::None);
    EXPECT_FALSE(c.selection().selected) << "outside a selection: reset";
    EXPECT_EQ(c.selection().selection, (Edges{}));
    EXPECT_EQ(c.escape(), CaptureCommand::Close);
}

TEST(CaptureController, ReselectFromTheMenuSkipsItsOwnRelease)
{
    CaptureController c(kSW, kSH);
    dragWith(c, {300, 200}, {500, 350});
    c.mouseMove({400, 300});
    c.rightUp({400, 300});
    const Point reselect{404 + 60, 304 + 150};
    c.mouseMove(reselect);
    EXPECT_EQ(c.leftDown(reselect), CaptureCommand::None);
    // In the state after the press, a release would count as the end of a click without dragging
    // and select the empty rectangle, so the release belonging to the menu press has to be
    // swallowed.
    c.leftUp(reselect);
    EXPECT_FALSE(c.selection().selected) << "the release completed no empty selection";
    dragWith(c, {10, 10}, {60, 40});
    EXPECT_EQ(c.selection().selection, (Edges{10, 10, 60, 40}));
}

TEST(CaptureController, ACancelledSaveResetsWithoutSelectingOnTheRelease)
{
    CaptureController c(kSW, kSH);
    dragWith(c, {300, 200}, {500, 350});
    const Edges bar = c.selection().toolbarRect;
    const Point save{bar.left + 180, bar.top + 12};
    c.mouseMove(save);
    ASSERT_EQ(c.leftDown(save), CaptureCommand::Save);
    // The cancel arrives while the button is still down, as it does when the save dialog opens
    // from the press itself.
    c.cancelSave();
    c.leftUp(save);
    EXPECT_FALSE(c.selection().selected);
    EXPECT_EQ(c.selection().selection, (Edges{}));
}

TEST(CaptureController, MenuItemsAndALeftClickAwayFromTheMenu)
{
    const struct {
        int y;
        CaptureCommand command;
    } items[] = {{170, CaptureCommand::Finish},
                 {190, CaptureCommand::Save},
                 {240, CaptureCommand::Close},
                 {210, CaptureCommand::None}};
    for (const auto& item : items) {
        // Each item gets a fresh controller, because the press changes the menu state that the
        // next item needs.
        CaptureController c(kSW, kSH);
        dragWith(c, {300, 200}, {500, 350});
        c.mouseMove({400, 300});
        c.rightUp({400, 300});
        const Point at{404 + 60, 304 + item.y};
        c.mouseMove(at);
        EXPECT_EQ(c.leftDown(at), item.command) << item.y;
    }
    CaptureController c(kSW, kSH);
    dragWith(c, {300, 200}, {500, 350});
    c.mouseMove({400, 300});
    c.rightUp({400, 300});
    c.mouseMove({1000, 900});
    c.leftDown({1000, 900});
    EXPECT_FALSE(c.selection().menuShown);
    EXPECT_FALSE(c.scene().menu);
    EXPECT_TRUE(c.selection().selected);
}

TEST(CaptureController, DragMovesAndAdjustResizesTheCompletedSelection)
{
    CaptureController c(kSW, kSH);
    dragWith(c, {300, 200}, {500, 350});
    c.mouseMove({400, 300});
    c.leftDown({400, 300});
    // The first move after the press fixes the grab offset and shifts nothing. The next one moves
    // by 450 - 401 = 49 and 320 - 300 = 20, so 300,200 becomes 349,220.
    c.mouseMove({401, 300});
    c.mouseMove({450, 320});
    EXPECT_TRUE(c.scene().toolbar) << "the toolbar follows a drag";
    c.leftUp({450, 320});
    EXPECT_EQ(c.selection().selection, (Edges{349, 220, 549, 370}));

    c.mouseMove({549, 370});
    c.leftDown({549, 370});
    // Here too the first move only takes hold of the corner; the second puts it exactly at the
    // pointer, 600,400.
    c.mouseMove({550, 371});
    c.mouseMove({600, 400});
    EXPECT_TRUE(c.scene().magnifier);
    c.leftUp({600, 400});
    EXPECT_EQ(c.selection().selection, (Edges{349, 220, 600, 400}));
    EXPECT_TRUE(c.scene().toolbar);
}

} // namespace
