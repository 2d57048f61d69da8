#include "chrome/core/DockingLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace vorlen {
namespace {

constexpr DockRect kMain{500, 300, 467, 450};
constexpr DockRole kMonitorRole{false, 91, false};
constexpr DockRole kDelayRole{false, 0, true};
constexpr DockRole kLabRole{true, 0, false};
constexpr int kToolWidth = 219;
constexpr int kMonitorHeight = 160;
constexpr int kDelayHeight = 90;
constexpr int kLabWidth = 410;
constexpr int kLabHeight = 205;

constexpr int kRightLeft = kMain.left + kMain.width - 1; // docked on the right
constexpr int kLeftLeft = kMain.left - kToolWidth + 1;   // docked on the left

// The three tool windows as the registry drives them: every move returned is made, and comes
// back as a position change, which must find nothing more to move.
struct Desk {
    DockingLayout layout;
    int monitor = layout.add(kMonitorRole, {0, 0, kToolWidth, kMonitorHeight});
    int delay = layout.add(kDelayRole, {0, 0, kToolWidth, kDelayHeight});
    int lab = layout.add(kLabRole, {0, 0, kLabWidth, kLabHeight});

    explicit Desk(DockRect main = kMain) : layout(main) {}

    void apply(const std::vector<DockMove>& moves)
    {
        for (const DockMove& move : moves) {
            DockRect frame = layout.frame(move.window);
            frame.left = move.left;
            frame.top = move.top;
            EXPECT_TRUE(layout.windowMoved(move.window, frame).empty())
                << "window " << move.window << " moved again when its move came back";
        }
    }
    void open(int window)
    {
        const int width = window == lab ? kLabWidth : kToolWidth;
        const int height = window == lab       ? kLabHeight
                           : window == monitor ? kMonitorHeight
                                               : kDelayHeight;
        apply(layout.open(window, width, height));
    }
    // The user drops the window with its frame's corner at (left, top).
    void drop(int window, int left, int top)
    {
        DockRect frame = layout.frame(window);
        frame.left = left;
        frame.top = top;
        apply(layout.windowMoved(window, frame));
    }
    void moveMain(DockRect main) { apply(layout.mainMoved(main)); }
    int left(int window) const { return layout.frame(window).left; }
    int top(int window) const { return layout.frame(window).top; }
};

TEST(DockingLayoutTest, SideFollowsTheCentreLineUnlessTheLabIsOpen)
{
    const int centre = kMain.left + kMain.width / 2;
    struct Case {
        const char* name;
        int dropLeft;
        bool labOpen;
        int expectedLeft;
    };
    const Case cases[] = {
        {"one pixel right of the centre line", centre + 1, false, kRightLeft},
        {"on the centre line", centre, false, kLeftLeft},
        {"far right of the main window", kMain.left + 1500, false, kRightLeft},
        {"far left of the main window", kMain.left - 900, false, kLeftLeft},
        {"one pixel right of the centre, lab open", centre + 1, true, kLeftLeft},
        {"far right, lab open", kMain.left + 1500, true, kLeftLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Desk t;
        t.open(t.monitor);
        if (c.labOpen)
            t.open(t.lab);
        t.drop(t.monitor, c.dropLeft, kMain.top + 200);
        EXPECT_EQ(t.left(t.monitor), c.expectedLeft);
        EXPECT_EQ(t.top(t.monitor), kMain.top + 200);
    }
}

TEST(DockingLayoutTest, WindowsComeBackIntoTheMainWindowsVerticalRange)
{
    const int mainBottom = kMain.top + kMain.height;
    struct Case {
        const char* name;
        bool isLab;
        int dropTop;
        int expectedTop;
    };
    const Case cases[] = {
        {"far below: top 10 above the bottom", false, mainBottom + 600, mainBottom - 10},
        {"one pixel below the bottom", false, mainBottom + 1, mainBottom - 10},
        {"top on the bottom line stays", false, mainBottom, mainBottom},
        {"far above: bottom 10 below the top", false, kMain.top - 900,
         kMain.top - kMonitorHeight + 10},
        {"bottom one pixel above the top", false, kMain.top - kMonitorHeight - 1,
         kMain.top - kMonitorHeight + 10},
        {"bottom on the top line stays", false, kMain.top - kMonitorHeight,
         kMain.top - kMonitorHeight},
        {"lab far below", true, mainBottom + 600, mainBottom - 10},
        {"lab far above", true, kMain.top - 900, kMain.top - kLabHeight + 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Desk t;
        const int window = c.isLab ? t.lab : t.monitor;
        t.open(window);
        t.drop(window, kMain.left + 1000, c.dropTop);
        EXPECT_EQ(t.top(window), c.expectedTop);
        EXPECT_EQ(t.left(window), kRightLeft) << "the lab and a right-hand drop dock right";
    }
}

TEST(DockingLayoutTest, TopsWithinNineteenPixelsOfTheMainTopSnapToIt)
{
    const int offsets[] = {-20, -19, -1, 0, 1, 19, 20, 21};
    for (const bool isLab : {false, true}) {
        for (const int offset : offsets) {
            SCOPED_TRACE((isLab ? "lab, offset " : "side window, offset ") +
                         std::to_string(offset));
            Desk t;
            const int window = isLab ? t.lab : t.delay;
            t.open(window);
            t.drop(window, kMain.left + 1000, kMain.top + offset);
            const bool snaps = offset != 0 && offset > -20 && offset < 20;
            EXPECT_EQ(t.top(window), snaps ? kMain.top : kMain.top + offset);
        }
    }
}

TEST(DockingLayoutTest, TwoWindowsOnOneSideAreKeptApart)
{
    const int mainBottom = kMain.top + kMain.height;
    struct Case {
        const char* name;
        int monitorTop;    // where the monitor window rests, on the right
        int delayDropLeft; // where the delay window is dropped
        int delayDropTop;
        int expectedDelayTop;
        int expectedMonitorTop;
    };
    const int t0 = kMain.top + 150; // room above for the delay window without snapping
    const Case cases[] = {
        {"top in the other's lower half: goes below", t0, kRightLeft + 5, t0 + 81,
         t0 + kMonitorHeight, t0},
        {"top exactly at the other's half: goes above", t0, kRightLeft + 5, t0 + 80,
         t0 - kDelayHeight, t0},
        {"top in the other's upper half: goes above", t0, kRightLeft + 5, t0 + 3, t0 - kDelayHeight,
         t0},
        {"bottom overlapping the other's top: goes above", t0, kRightLeft, t0 - 50,
         t0 - kDelayHeight, t0},
        {"touching below stays", t0, kRightLeft, t0 + kMonitorHeight, t0 + kMonitorHeight, t0},
        {"pushed down over the other: the other goes below it", kMain.top, kRightLeft,
         kMain.top - 700, kMain.top - kDelayHeight + 10, kMain.top + 10},
        {"pushed up over the other: the other goes above it", mainBottom - 100, kRightLeft,
         mainBottom + 300, mainBottom - 10, mainBottom - 10 - kMonitorHeight},
        {"other side: no interaction", t0, kMain.left - 300, t0 + 81, t0 + 81, t0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Desk t;
        t.open(t.monitor);
        t.drop(t.monitor, kRightLeft, c.monitorTop);
        ASSERT_EQ(t.top(t.monitor), c.monitorTop);
        t.open(t.delay);
        t.drop(t.delay, c.delayDropLeft, c.delayDropTop);
        EXPECT_EQ(t.top(t.delay), c.expectedDelayTop);
        EXPECT_EQ(t.top(t.monitor), c.expectedMonitorTop);
        if (t.left(t.delay) == t.left(t.monitor)) {
            const DockRect a = t.layout.frame(t.monitor);
            const DockRect b = t.layout.frame(t.delay);
            EXPECT_FALSE(overlapVertically(a, b));
        }
    }
}

TEST(DockingLayoutTest, WindowsOpenAtTheirPlaces)
{
    struct Case {
        const char* name;
        std::vector<int Desk::*> order;
        int expectedMonitorTop; // -1: not open
        int expectedDelayTop;
        int expectedSideLeft;
    };
    using T = Desk;
    const Case cases[] = {
        {"monitor alone: 91 below the main top, right",
         {&T::monitor},
         kMain.top + 91,
         -1,
         kRightLeft},
        {"delay alone: level with the main top", {&T::delay}, -1, kMain.top, kRightLeft},
        {"delay above an open monitor window, then snapped",
         {&T::monitor, &T::delay},
         kMain.top + 91,
         kMain.top,
         kRightLeft},
        {"monitor below an open delay window",
         {&T::delay, &T::monitor},
         kMain.top + kDelayHeight,
         kMain.top,
         kRightLeft},
        {"lab open: both on the left",
         {&T::monitor, &T::delay, &T::lab},
         kMain.top + 91,
         kMain.top,
         kLeftLeft},
        {"opened after the lab: on the left",
         {&T::lab, &T::monitor},
         kMain.top + 91,
         -1,
         kLeftLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Desk t;
        for (int T::*window : c.order)
            t.open(t.*window);
        if (c.expectedMonitorTop >= 0) {
            EXPECT_EQ(t.top(t.monitor), c.expectedMonitorTop);
            EXPECT_EQ(t.left(t.monitor), c.expectedSideLeft);
        }
        if (c.expectedDelayTop >= 0) {
            EXPECT_EQ(t.top(t.delay), c.expectedDelayTop);
            EXPECT_EQ(t.left(t.delay), c.expectedSideLeft);
        }
        if (t.layout.isOpen(t.lab)) {
            EXPECT_EQ(t.top(t.lab), kMain.top);
            EXPECT_EQ(t.left(t.lab), kMain.left + kMain.width - 1);
        }
    }
}

TEST(DockingLayoutTest, DelayWindowOpeningAboveTheMonitorWindowRecordsItsLastTop)
{
    Desk t;
    t.open(t.monitor);
    t.drop(t.monitor, kRightLeft, kMain.top + 200);
    t.open(t.delay);
    EXPECT_EQ(t.top(t.delay), kMain.top + 200 - kDelayHeight);
    EXPECT_EQ(t.layout.lastTop(t.delay), kMain.top + 200 - kDelayHeight);
}

TEST(DockingLayoutTest, AWindowThatGrowsOverTheOtherIsKeptApart)
{
    Desk t;
    t.open(t.monitor);
    t.open(t.delay);
    ASSERT_EQ(t.top(t.delay) + kDelayHeight, t.top(t.monitor) - 1) << "one pixel apart";
    // The window manager's title bar and borders arrive: the frame is taller, the top the same.
    DockRect framed = t.layout.frame(t.delay);
    framed.width += 2;
    framed.height += 21;
    t.apply(t.layout.windowMoved(t.delay, framed));
    EXPECT_EQ(t.top(t.delay), t.top(t.monitor) - framed.height);
    EXPECT_FALSE(overlapVertically(t.layout.frame(t.delay), t.layout.frame(t.monitor)));
}

TEST(DockingLayoutTest, ClosingTheLabLetsWindowsGoBackToTheRight)
{
    Desk t;
    t.open(t.monitor);
    t.open(t.lab);
    ASSERT_EQ(t.left(t.monitor), kLeftLeft);
    t.layout.close(t.lab);
    EXPECT_EQ(t.left(t.monitor), kLeftLeft) << "nothing moves on its own";
    t.drop(t.monitor, kMain.left + 400, kMain.top + 200);
    EXPECT_EQ(t.left(t.monitor), kRightLeft);
}

TEST(DockingLayoutTest, DockedWindowsFollowTheMainWindow)
{
    struct Case {
        const char* name;
        int dx;
        int dy;
        int dwidth;
    };
    const Case cases[] = {
        {"30 down", 0, 30, 0},
        {"30 up", 0, -30, 0},
        {"40 right and 25 down", 40, 25, 0},
        {"a jump far left keeps the sides", -480, 0, 0},
        {"a jump far right keeps the sides", 700, 0, 0},
        {"wider: the right side follows the right edge", 0, 0, 300},
        {"restored where it was: nothing moves", 0, 0, 0},
    };
    for (const bool withLab : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (withLab ? ", lab open" : ""));
            Desk t;
            t.open(t.monitor);
            t.open(t.delay);
            if (!withLab) // monitor right of the delay window's side
                t.drop(t.monitor, kMain.left - 500, kMain.top + 250);
            else
                t.open(t.lab);
            std::vector<DockRect> before;
            for (int w : {t.monitor, t.delay, t.lab})
                before.push_back(t.layout.frame(w));
            const DockRect main{kMain.left + c.dx, kMain.top + c.dy, kMain.width + c.dwidth,
                                kMain.height};
            t.moveMain(main);
            const int windows[] = {t.monitor, t.delay, t.lab};
            for (int i = 0; i < 3; ++i) {
                if (!t.layout.isOpen(windows[i]))
                    continue;
                const DockRect now = t.layout.frame(windows[i]);
                EXPECT_EQ(now.top, before[i].top + c.dy) << "window " << i;
                const bool right = before[i].left == kMain.left + kMain.width - 1;
                EXPECT_EQ(now.left, right ? main.right() - 1 : main.left - now.width + 1)
                    << "window " << i;
            }
            EXPECT_EQ(t.layout.mainLastTop(), main.top);
        }
    }
}

// Wherever a window is dropped, the windows end where their handlers find nothing to change,
// docked, inside the main window's vertical range and apart from each other.
TEST(DockingLayoutTest, EveryDropEndsInAStablePlace)
{
    for (const int mainHeight : {450, 120}) {
        for (const bool withLab : {false, true}) {
            for (int dropTop = kMain.top - 400; dropTop <= kMain.top + 900; dropTop += 7) {
                for (const int dropLeft : {kMain.left - 600, kMain.left + 300, kMain.left + 900}) {
                    const DockRect main{kMain.left, kMain.top, kMain.width, mainHeight};
                    Desk t(main);
                    t.open(t.monitor);
                    t.open(t.delay);
                    if (withLab)
                        t.open(t.lab);
                    t.drop(t.delay, dropLeft, dropTop);
                    t.drop(t.monitor, dropLeft, dropTop + 37);
                    if (::testing::Test::HasFailure()) {
                        ADD_FAILURE() << "main height " << mainHeight << ", drop at " << dropLeft
                                      << "," << dropTop << (withLab ? ", lab open" : "");
                        return;
                    }
                    for (int w : {t.monitor, t.delay}) {
                        const DockRect f = t.layout.frame(w);
                        EXPECT_TRUE(f.left == main.right() - 1 ||
                                    f.left == main.left - f.width + 1);
                        EXPECT_TRUE(f.bottom() >= main.top && f.top <= main.bottom());
                    }
                    const DockRect a = t.layout.frame(t.monitor);
                    const DockRect b = t.layout.frame(t.delay);
                    if (a.left == b.left) {
                        EXPECT_FALSE(overlapVertically(a, b))
                            << "drop at " << dropLeft << "," << dropTop;
                    }
                }
            }
        }
    }
}

// Docked beside a main window at any screen edge, every window keeps its title bar inside
// the available area, and the place it is kept at is stable when its move comes back.
TEST(DockingLayout, DockedWindowsKeepTheirTitleBarsInsideTheAvailableArea)
{
    constexpr DockRect kArea{0, 30, 1920, 1050}; // a panel along the top
    constexpr int kTitle = 24;
    const DockRect mains[] = {
        {0, 300, 467, 450},         // left edge: the left side is off the screen
        {1453, 300, 467, 450},      // right edge
        {600, 30, 467, 450},        // top edge: a window above would be under the panel
        {600, 1080 - 60, 467, 450}, // mostly below the bottom edge
        {-300, -200, 467, 450},     // dragged partly off the screen
    };
    for (const DockRect& main : mains) {
        Desk desk(kMain);
        desk.layout.setAvailableArea(kArea);
        desk.open(desk.monitor);
        desk.open(desk.delay);
        desk.drop(desk.delay, desk.left(desk.delay), kMain.top - kDelayHeight + 5); // above
        desk.moveMain(main);
        desk.open(desk.lab);
        for (int window : {desk.monitor, desk.delay, desk.lab}) {
            const DockRect frame = desk.layout.frame(window);
            EXPECT_GE(frame.left, kArea.left) << window << " main at " << main.left;
            EXPECT_LE(frame.right(), kArea.right()) << window << " main at " << main.left;
            EXPECT_GE(frame.top, kArea.top) << window << " main at " << main.top;
            EXPECT_LE(frame.top + kTitle, kArea.bottom()) << window << " main at " << main.top;
        }
    }
}

TEST(DockingLayout, WithoutAnAreaNothingIsKept)
{
    Desk desk({0, 300, 467, 450});
    desk.open(desk.delay);
    desk.drop(desk.delay, -500, 300);
    EXPECT_LT(desk.left(desk.delay), 0) << "docked on the left of a main window at x 0";
}

} // namespace
} // namespace vorlen
