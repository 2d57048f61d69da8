#include "platform/win32/Win32InputInjector.h"
#include "platform/win32/Win32KeyTable.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace vorlen {
namespace {

// The system maps an absolute value back to a pixel by value * extent / 65536, rounding down:
// every pixel of every extent must come back as itself, on virtual screens that start at the
// primary (0), at a monitor left of it (-1920, -1366) or above it (-1080, -768), or (as far
// as the math goes) anywhere else.
TEST(AbsoluteMouseCoordinate, EveryPixelMapsBackToItself)
{
    for (const int extent : {640, 1023, 1024, 1366, 1920, 2560, 3840, 5760, 7680}) {
        for (const int origin : {0, -1920, -1366, -1080, -768, 1280}) {
            for (int pixel = origin; pixel < origin + extent; ++pixel) {
                const int64_t value = absoluteMouseCoordinate(pixel, origin, extent);
                ASSERT_LE(value, 65535) << extent << " " << pixel;
                ASSERT_EQ(origin + value * extent / 65536, pixel) << extent << " " << origin;
            }
        }
    }
}

TEST(AbsoluteMouseCoordinate, PointsOffTheVirtualScreenStopAtItsEdge)
{
    EXPECT_EQ(absoluteMouseCoordinate(-50, 0, 1024), 0);
    EXPECT_EQ(absoluteMouseCoordinate(5000, 0, 1024), absoluteMouseCoordinate(1023, 0, 1024));
    EXPECT_EQ(absoluteMouseCoordinate(10, 0, 0), 0);
    // A monitor 1920 wide left of the primary: the virtual screen runs from -1920.
    EXPECT_EQ(absoluteMouseCoordinate(-1921, -1920, 3840), 0);
    EXPECT_EQ(absoluteMouseCoordinate(-1920, -1920, 3840), 0);
    EXPECT_EQ(absoluteMouseCoordinate(0, -1920, 3840), 32768);
    EXPECT_EQ(absoluteMouseCoordinate(1919, -1920, 3840), 65519);
}

TEST(Win32KeyTable, OnlyKeyboardCodesAreKeys)
{
    for (const int vk : {-1, 0, 1, 2, 4, 5, 6, 255, 256})
        EXPECT_FALSE(win32keys::isKeyboardKey(vk)) << vk;
    for (const int vk : {3, 8, int('A'), int('0'), VK_F1, VK_LSHIFT, VK_RMENU, 254})
        EXPECT_TRUE(win32keys::isKeyboardKey(vk)) << vk;
}

TEST(Win32InputInjector, CodesNoKeySendsAreRefusedWithoutInjecting)
{
    Win32InputInjector injector;
    EXPECT_FALSE(injector.key(0, true));
    EXPECT_FALSE(injector.key(VK_LBUTTON, true));
    EXPECT_FALSE(injector.key(300, true));
}

TEST(Win32InputInjector, MovesLandOnThePixelAsked)
{
    Win32InputInjector injector;
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int right = left + GetSystemMetrics(SM_CXVIRTUALSCREEN) - 1;
    const int bottom = top + GetSystemMetrics(SM_CYVIRTUALSCREEN) - 1;
    const CursorPos points[] = {{left, top},
                                {100, 200},
                                {right, bottom},
                                {right, top},
                                {left + 1, bottom},
                                {(left + right) / 2, 333},
                                {777, 555 % (bottom + 1)}};
    for (const CursorPos& point : points) {
        injector.moveCursor(point.x, point.y);
        const CursorPos reached = injector.cursorPos();
        EXPECT_EQ(reached.x, point.x) << point.x << "," << point.y;
        EXPECT_EQ(reached.y, point.y) << point.x << "," << point.y;
    }
}

} // namespace
} // namespace vorlen
