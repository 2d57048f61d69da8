/*
 * Checks the geometry of a screen capture as plain arithmetic, with no window involved. The
 * CaptureSelection half sets public state directly, then follows the path of a gesture: hitTest
 * finds the zone under the pointer, chooseMode turns it into a mode, and rubberBand, adjust or
 * drag changes the rectangle. The CapturePanels half places toolbar, menu and magnifier inside a
 * given area and maps points back to buttons and items. Many cases sit in pairs, one pixel on
 * either side of a limit, so the expected numbers pin down where each rule switches.
 */
#include "lab/core/CapturePanels.h"
#include "lab/core/CaptureSelection.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace vorlen;

namespace {

constexpr int kSW = 1920;
constexpr int kSH = 1080;
constexpr Edges kScreen{0, 0, kSW, kSH};

// Puts a selection into its completed state without playing a gesture, so no anchor, offset or
// grabbed zone is left over from drawing it.
CaptureSelection selected(Edges edges)
{
    CaptureSelection s(kSW, kSH);
    s.selected = true;
    s.selection = edges;
    return s;
}

struct ZoneCase {
    Point pointer;
    HitZone zone;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ZoneCase. Without it, a failing case would be shown as raw bytes.
void PrintTo(const ZoneCase& c, std::ostream* os)
{
    *os << "(" << c.pointer.x << "," << c.pointer.y << ")";
}

class HitZones : public ::testing::TestWithParam<ZoneCase> {};

// Selection 100,100 .. 200,160; the grip reaches 2 pixels to either side of each edge.
TEST_P(HitZones, FollowTheGripOfTwoPixels)
{
    CaptureSelection s = selected({100, 100, 200, 160});
    s.toolbarRect = {300, 300, 400, 330};
    s.menuRect = {500, 500, 655, 756};
    s.hitTest(GetParam().pointer);
    EXPECT_EQ(s.hitZone, GetParam().zone);
}

// The grip is inclusive on both sides: for the left edge at 100, x 98 and 102 hit it, 97 is
// outside and 103 inside. Where two grips overlap, the corner wins. A point on the left side of
// the toolbar or the right side of the menu does not count as hitting it.
INSTANTIATE_TEST_SUITE_P(
    Capture, HitZones,
    ::testing::Values(ZoneCase{{150, 130}, HitZone::Inside}, ZoneCase{{103, 103}, HitZone::Inside},
                      ZoneCase{{150, 98}, HitZone::Top}, ZoneCase{{150, 102}, HitZone::Top},
                      ZoneCase{{150, 97}, HitZone::Outside}, ZoneCase{{150, 162}, HitZone::Bottom},
                      ZoneCase{{150, 163}, HitZone::Outside}, ZoneCase{{98, 130}, HitZone::Left},
                      ZoneCase{{102, 130}, HitZone::Left}, ZoneCase{{97, 130}, HitZone::Outside},
                      ZoneCase{{202, 130}, HitZone::Right}, ZoneCase{{203, 130}, HitZone::Outside},
                      ZoneCase{{98, 98}, HitZone::TopLeft}, ZoneCase{{202, 102}, HitZone::TopRight},
                      ZoneCase{{102, 162}, HitZone::BottomLeft},
                      ZoneCase{{198, 158}, HitZone::BottomRight},
                      ZoneCase{{301, 301}, HitZone::Toolbar},
                      ZoneCase{{300, 310}, HitZone::Outside}, ZoneCase{{654, 755}, HitZone::Menu},
                      ZoneCase{{655, 600}, HitZone::Outside}));

TEST(HitTest, OnlyWithACompletedSelectionNotHeldAndAMovedPointer)
{
    CaptureSelection s(kSW, kSH);
    s.hitTest({5, 5});
    EXPECT_EQ(s.hitZone, HitZone::None) << "nothing selected yet";

    s = selected({100, 100, 200, 160});
    s.hitTest({150, 130});
    ASSERT_EQ(s.hitZone, HitZone::Inside);
    // The selection is moved away from under the pointer, so a new test of 150,130 would give
    // Outside. Keeping Inside shows that an unchanged position skips the test.
    s.selection = {0, 0, 10, 10};
    s.hitTest({150, 130});
    EXPECT_EQ(s.hitZone, HitZone::Inside) << "the same pointer position is not tested again";
    s.handleGrabbed = true;
    s.hitTest({5, 5});
    EXPECT_EQ(s.hitZone, HitZone::Inside) << "frozen while a handle is held";
}

TEST(ModeChoice, DrawDragAdjustOrNone)
{
    CaptureSelection s(kSW, kSH);
    s.chooseMode();
    EXPECT_EQ(s.mode, CaptureMode::Draw);

    s = selected({100, 100, 200, 160});
    const struct {
        Point pointer;
        CaptureMode mode;
        HitZone grabbed;
    } cases[] = {{{150, 130}, CaptureMode::Drag, HitZone::None},
                 {{200, 160}, CaptureMode::Adjust, HitZone::BottomRight},
                 {{100, 130}, CaptureMode::Adjust, HitZone::Left},
                 {{10, 10}, CaptureMode::None, HitZone::None}};
    // The cases share one selection, so each must replace the mode and zone left by the one
    // before. The grabbed zone is left unchecked for Drag.
    for (const auto& c : cases) {
        s.hitTest(c.pointer);
        s.chooseMode();
        EXPECT_EQ(s.mode, c.mode) << c.pointer.x << "," << c.pointer.y;
        if (c.mode != CaptureMode::Drag)
            EXPECT_EQ(s.grabbedZone, c.grabbed) << c.pointer.x << "," << c.pointer.y;
    }
    s.hitTest({200, 130});
    s.chooseMode();
    s.handleGrabbed = true;
    // The pointer is now well inside, which would mean Drag if the held handle did not freeze both
    // the zone and the mode.
    s.hitTest({150, 130});
    s.chooseMode();
    EXPECT_EQ(s.mode, CaptureMode::Adjust) << "a held handle keeps its mode";
    EXPECT_EQ(s.grabbedZone, HitZone::Right);
}

TEST(ThinRectangleRule, WidensZeroAndOnePixelSides)
{
    // A side of length 0 or 1 becomes 2 long, from one before its start to one after: 10..10 and
    // 10..11 both give 9..11. A side of 2 is left alone.
    EXPECT_EQ(CaptureSelection::thinRectangleRule({10, 20, 10, 20}), (Edges{9, 19, 11, 21}));
    EXPECT_EQ(CaptureSelection::thinRectangleRule({10, 20, 11, 21}), (Edges{9, 19, 11, 21}));
    EXPECT_EQ(CaptureSelection::thinRectangleRule({10, 20, 12, 22}), (Edges{10, 20, 12, 22}));
}

TEST(RubberBand, SpansPressAndPointerInAnyDirection)
{
    CaptureSelection s(kSW, kSH);
    s.anchor = {300, 200};
    EXPECT_EQ(s.rubberBand({100, 250}), (Edges{100, 200, 300, 250}));
    EXPECT_EQ(s.selection, (Edges{100, 200, 300, 250}));
    // The returned rectangle is the one to draw and the stored one is the one to keep; they differ
    // when the band is thinner than 2 pixels.
    EXPECT_EQ(s.rubberBand({300, 200}), (Edges{300, 200, 300, 200})) << "drawn as pressed";
    EXPECT_EQ(s.selection, (Edges{299, 199, 301, 201})) << "kept widened";
}

TEST(Adjust, EdgePulledAcrossTheOppositeEdgeFlips)
{
    CaptureSelection s = selected({100, 100, 200, 160});
    s.grabbedZone = HitZone::Left;
    Edges drawn;
    // An edge returns true on the first move, unlike a corner, and leaves the rectangle as it was.
    ASSERT_TRUE(s.adjust({100, 130}, drawn)) << "the first move takes the size";
    EXPECT_EQ(s.selection, (Edges{100, 100, 200, 160}));
    s.adjust({150, 130}, drawn);
    EXPECT_EQ(s.selection, (Edges{150, 100, 200, 160}));
    // The right edge at 200 stays fixed while the pointer passes it, so the two swap roles: 200
    // becomes the left side and 260 the right.
    s.adjust({260, 130}, drawn);
    EXPECT_EQ(s.selection, (Edges{200, 100, 260, 160}));
    EXPECT_EQ(drawn, s.selection);

    s = selected({100, 100, 200, 160});
    s.grabbedZone = HitZone::Bottom;
    s.adjust({150, 160}, drawn);
    s.adjust({150, 40}, drawn);
    EXPECT_EQ(s.selection, (Edges{100, 40, 200, 100}));
    // The bottom edge meets the fixed top at 100, and the zero height is widened to 99..101.
    s.adjust({150, 100}, drawn);
    EXPECT_EQ(s.selection, (Edges{100, 99, 200, 101})) << "thin rule on a collapsed edge";
}

TEST(Adjust, CornerKeepsTheOppositeCornerFixed)
{
    const struct {
        HitZone corner;
        Point to;
        // The last case pulls the corner past the opposite one, so the fixed point 100,100 ends up
        // as the bottom right.
        Edges expected;
    } cases[] = {{HitZone::TopLeft, {50, 60}, {50, 60, 200, 160}},
                 {HitZone::TopRight, {250, 60}, {100, 60, 250, 160}},
                 {HitZone::BottomLeft, {50, 200}, {50, 100, 200, 200}},
                 {HitZone::BottomRight, {20, 20}, {20, 20, 100, 100}}};
    for (const auto& c : cases) {
        CaptureSelection s = selected({100, 100, 200, 160});
        s.grabbedZone = c.corner;
        Edges drawn;
        // The position of this first move does not matter: 0,0 is far from every corner and still
        // changes nothing.
        EXPECT_FALSE(s.adjust({0, 0}, drawn)) << "the first move only fixes the anchor";
        EXPECT_EQ(s.selection, (Edges{100, 100, 200, 160}));
        EXPECT_TRUE(s.adjust(c.to, drawn));
        EXPECT_EQ(s.selection, c.expected) << int(c.corner);
    }
}

TEST(Drag, StopsAtEachScreenEdgeAndFollowsAgain)
{
    const struct {
        Point to;
        Edges expected;
    } cases[] = {{{60, 130}, {10, 100, 110, 160}},       // free move
                 {{-500, 130}, {0, 100, 100, 160}},      // against the left edge
                 {{5000, 130}, {1820, 100, 1920, 160}},  // right edge
                 {{150, -500}, {100, 0, 200, 60}},       // top edge
                 {{150, 5000}, {100, 1020, 200, 1080}}}; // bottom edge
    for (const auto& c : cases) {
        CaptureSelection s = selected({100, 100, 200, 160});
        // Takes the grab offset, 50 right of and 30 below the top-left corner. A later move to x
        // 60 then gives 60 - 50 = 10.
        s.drag({150, 130});
        s.drag(c.to);
        EXPECT_EQ(s.selection, c.expected) << c.to.x << "," << c.to.y;
    }
    CaptureSelection s = selected({100, 100, 200, 160});
    s.drag({150, 130});
    // The left side would be 20 - 50 = -30 and stops at 0. The offset becomes 20, so the move to
    // 60 gives 40, where the old offset of 50 would give 10.
    s.drag({20, 130});
    EXPECT_EQ(s.selection, (Edges{0, 100, 100, 160}));
    s.drag({60, 130});
    EXPECT_EQ(s.selection, (Edges{40, 100, 140, 160})) << "the offset was taken at the edge";

    s = selected({-20, 100, 80, 160});
    s.drag({30, 130});
    s.drag({300, 300});
    EXPECT_EQ(s.selection, (Edges{-20, 100, 80, 160})) << "partly off the screen: stays";
}

TEST(Toolbar, BelowAboveInsideAndClampedLeft)
{
    using P = CapturePanels;
    EXPECT_EQ(P::placeToolbar({500, 100, 900, 300}, kScreen), (Edges{571, 306, 900, 334}));
    // 1046 + 6 + 28 is exactly 1080, which still fits. One pixel lower, the bar moves above the
    // selection, to 100 - 4 - 28 = 68.
    EXPECT_EQ(P::placeToolbar({500, 100, 900, 1046}, kScreen), (Edges{571, 1052, 900, 1080}))
        << "just room below";
    EXPECT_EQ(P::placeToolbar({500, 100, 900, 1047}, kScreen), (Edges{571, 68, 900, 96}))
        << "no room below: above";
    // Above, the bar would start at 32 - 4 - 28 = 0, and touching the border already counts as no
    // room, so it goes 5 below the selection's top, inside it. From 33 it starts at 1 and may stay
    // above.
    EXPECT_EQ(P::placeToolbar({500, 32, 900, 1047}, kScreen), (Edges{571, 37, 900, 65}))
        << "touching the top as well: inside";
    EXPECT_EQ(P::placeToolbar({500, 33, 900, 1047}, kScreen), (Edges{571, 1, 900, 29}));
    EXPECT_EQ(P::placeToolbar({10, 100, 60, 200}, kScreen), (Edges{5, 206, 334, 234}))
        << "narrow near the left edge: starts at 5 and overhangs";
}

TEST(MenuAndMagnifier, OpenOnTheOtherSideNearTheRightAndBottomEdges)
{
    using P = CapturePanels;
    EXPECT_EQ(P::placeMenu({100, 100}, kScreen), (Edges{104, 104, 259, 360}));
    // The menu is 155 by 256 and opens 4 from the pointer. It flips once it would come closer than
    // 10 pixels to the side: 1751 + 4 + 155 = 1910 is the last fit.
    EXPECT_EQ(P::placeMenu({1751, 810}, kScreen), (Edges{1755, 814, 1910, 1070}));
    EXPECT_EQ(P::placeMenu({1752, 811}, kScreen), (Edges{1593, 553, 1748, 809}));
    EXPECT_EQ(P::placeMagnifier({100, 100}, kScreen), (Point{105, 125}));
    EXPECT_EQ(P::placeMagnifier({1785, 910}, kScreen), (Point{1790, 935}));
    // Flipping puts the magnifier 127 left of and 145 above the pointer, in place of 5 right and
    // 25 below.
    EXPECT_EQ(P::placeMagnifier({1786, 911}, kScreen), (Point{1659, 766}));
}

// A second monitor right of a taller first one: panels keep to it, never reaching the part of
// the screen below it that no monitor shows, nor back over the border.
TEST(PanelsOnASecondMonitor, KeepToThatMonitor)
{
    using P = CapturePanels;
    const Edges right{1024, 0, 1824, 600};
    // The two directions are decided separately: the menu still opens to the right while it turns
    // upwards.
    EXPECT_EQ(P::placeMenu({1300, 400}, right), (Edges{1304, 142, 1459, 398}))
        << "near its bottom, though the screen goes on below: opens upwards";
    EXPECT_EQ(P::placeMenu({1300, 300}, right), (Edges{1304, 304, 1459, 560}));
    EXPECT_EQ(P::placeMagnifier({1300, 500}, right), (Point{1305, 355}));
    EXPECT_EQ(P::placeToolbar({1030, 100, 1100, 200}, right), (Edges{1029, 206, 1358, 234}))
        << "narrow near its left edge: starts 5 into it, not over the border";
    EXPECT_EQ(P::placeToolbar({1300, 100, 1400, 580}, right), (Edges{1071, 68, 1400, 96}))
        << "no room below within it: above";
}

TEST(ToolbarHitMap, ButtonsRowsAndHighlights)
{
    const Edges bar{1000, 500, 1329, 528};
    const auto hit = [&](int x, int y) {
        return CapturePanels::hitToolbar(bar, {1000 + x, 500 + y});
    };
    // Coordinates are relative to the bar. Buttons include both end columns, 6 to 28 for the
    // first, and rows 3 to 23. Button 9 is hit but reports 0 for both highlight ends, which is
    // what highlighted() tells apart.
    const struct {
        int x, y, button, x1, x2;
    } cases[] = {{6, 3, 1, 6, 28},        {28, 23, 1, 6, 28},      {29, 10, 0, 0, 0},
                 {6, 2, 0, 0, 0},         {6, 24, 0, 0, 0},        {150, 10, 6, 144, 166},
                 {159, 10, 0, 0, 0},      {170, 10, 7, 170, 192},  {219, 10, 8, 196, 219},
                 {220, 10, 9, 0, 0},      {228, 10, 9, 0, 0},      {240, 10, 0, 0, 0},
                 {241, 10, 10, 241, 262}, {321, 10, 11, 267, 321}, {322, 10, 0, 0, 0}};
    for (const auto& c : cases) {
        const auto h = hit(c.x, c.y);
        EXPECT_EQ(h.button, c.button) << c.x << "," << c.y;
        EXPECT_EQ(h.x1, c.x1) << c.x << "," << c.y;
        EXPECT_EQ(h.x2, c.x2) << c.x << "," << c.y;
    }
    EXPECT_FALSE(hit(225, 10).highlighted());
}

TEST(MenuHitMap, SharedBordersBelongToTheUpperItemSeparatorsToNone)
{
    const Edges menu{200, 300, 355, 556};
    const auto hit = [&](int x, int y) { return CapturePanels::hitMenu(menu, {200 + x, 300 + y}); };
    // Rows are 22 high and share their border: y 24 belongs to item 1, though item 2 reports 24 as
    // its start. Columns 2 to 153 count; 1 and 154 are already outside.
    const struct {
        int x, y, item, start;
    } cases[] = {{2, 2, 1, 2},      {153, 24, 1, 2},   {80, 25, 2, 24},   {80, 134, 6, 112},
                 {80, 135, 0, 0},   {80, 137, 0, 0},   {80, 138, 7, 138}, {80, 160, 7, 138},
                 {80, 161, 8, 160}, {80, 204, 9, 182}, {80, 206, 0, 0},   {80, 252, 11, 230},
                 {80, 253, 0, 0},   {1, 100, 0, 0},    {154, 100, 0, 0}};
    for (const auto& c : cases) {
        const auto h = hit(c.x, c.y);
        EXPECT_EQ(h.item, c.item) << c.x << "," << c.y;
        EXPECT_EQ(h.rowStart, c.start) << c.x << "," << c.y;
    }
}

} // namespace
