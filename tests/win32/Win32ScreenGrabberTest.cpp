/*
 * Checks the screen grabber against the system's own metrics and against a window of known colour
 * placed on the desktop. The window test grabs repeatedly while pumping messages, and pixelAt
 * turns desktop positions into frame positions, so the checks hold wherever the virtual screen
 * starts. The last test compares the buffer addresses of two successive grabs.
 */
#include "platform/win32/Win32ScreenGrabber.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

namespace vorlen {
namespace {

// A COLORREF keeps red in its lowest byte, so this is 0x5CA412 as a number, while the frame has
// red on top. Change both constants together.
constexpr COLORREF kColour = RGB(0x12, 0xA4, 0x5C);
constexpr uint32_t kPixel = 0x12A45C; // the same colour as the frame reads it

// A borderless top-most window filled with one colour.
class ColouredWindow {
public:
    ColouredWindow(int x, int y, int width, int height)
    {
        WNDCLASSW description{};
        description.lpfnWndProc = DefWindowProcW;
        description.hInstance = GetModuleHandleW(nullptr);
        description.hbrBackground = CreateSolidBrush(kColour);
        description.lpszClassName = L"VorlenTestColour";
        RegisterClassW(&description);
        // A popup without a border has no frame, so the class brush fills the whole width by
        // height.
        m_window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"VorlenTestColour", L"",
                                   WS_POPUP | WS_VISIBLE, x, y, width, height, nullptr, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
        UpdateWindow(m_window);
    }
    ~ColouredWindow() { DestroyWindow(m_window); }
    HWND handle() const { return m_window; }

private:
    HWND m_window = nullptr;
};

// The pixel at a desktop position, in a grab whose top-left pixel is at `origin`.
uint32_t pixelAt(const ScreenFrame& frame, DesktopOrigin origin, int x, int y)
{
    // The stride counts pixels, not bytes, as the index steps through 32-bit values. With the
    // origin at x -1920, desktop x 100 is column 2020. The mask drops the top byte, which holds no
    // colour.
    return frame.pixels[static_cast<size_t>(origin.frameY(y)) * static_cast<size_t>(frame.stride) +
                        static_cast<size_t>(origin.frameX(x))] &
           0xFFFFFF;
}

TEST(Win32ScreenGrabber, CoversTheVirtualScreenEveryMonitor)
{
    Win32ScreenGrabber grabber;
    EXPECT_EQ(grabber.origin(), (DesktopOrigin{GetSystemMetrics(SM_XVIRTUALSCREEN),
                                               GetSystemMetrics(SM_YVIRTUALSCREEN)}));
    EXPECT_EQ(grabber.screenWidth(), GetSystemMetrics(SM_CXVIRTUALSCREEN));
    EXPECT_EQ(grabber.screenHeight(), GetSystemMetrics(SM_CYVIRTUALSCREEN));
    const ScreenGrabber::Copy copy = grabber.copyScreen();
    EXPECT_EQ(copy.origin, grabber.origin());
    EXPECT_EQ(copy.width, GetSystemMetrics(SM_CXVIRTUALSCREEN));
    EXPECT_EQ(copy.height, GetSystemMetrics(SM_CYVIRTUALSCREEN));
    EXPECT_EQ(copy.pixels.size(), size_t(copy.width) * size_t(copy.height));
}

TEST(Win32ScreenGrabber, SeesAWindowOfKnownColourWhereItIs)
{
    Win32ScreenGrabber grabber;
    // Leaves room for the window, which ends at 260 by 200, and for the outside point at 261,201.
    ASSERT_GT(grabber.screenWidth(), 300);
    ASSERT_GT(grabber.screenHeight(), 250);
    const DesktopOrigin origin = grabber.origin();
    // On the primary monitor, which starts at the desktop's (0, 0) wherever the grab starts.
    ColouredWindow window(100, 80, 160, 120);
    ASSERT_NE(window.handle(), nullptr);

    bool inside = false;
    // Starts as the window's colour, so the final check fails if no frame was ever read.
    uint32_t outside = kPixel;
    // The window shows once the display has drawn it: grab until it does.
    const bool seen = test::pumpUntil([&] {
        // A failed grab and a frame without the window both give false, and the pump tries again.
        return grabber.withFrame([&](const ScreenFrame& frame) {
            EXPECT_EQ(frame.width, grabber.screenWidth());
            EXPECT_EQ(frame.height, grabber.screenHeight());
            // The window covers x 100 to 259 and y 80 to 199; two opposite corners and the centre
            // are read.
            inside = pixelAt(frame, origin, 100, 80) == kPixel &&
                     pixelAt(frame, origin, 259, 199) == kPixel &&
                     pixelAt(frame, origin, 180, 140) == kPixel;
            outside = pixelAt(frame, origin, 261, 201);
        }) && inside;
    });
    EXPECT_TRUE(seen);
    EXPECT_NE(outside, kPixel);
}

TEST(Win32ScreenGrabber, ReusesOneBufferForEveryGrab)
{
    Win32ScreenGrabber grabber;
    const uint32_t* first = nullptr;
    const uint32_t* second = nullptr;
    ASSERT_TRUE(grabber.withFrame([&](const ScreenFrame& frame) { first = frame.pixels; }));
    ASSERT_TRUE(grabber.withFrame([&](const ScreenFrame& frame) { second = frame.pixels; }));
    // Only the addresses are compared; the pixels are not read outside the callback.
    EXPECT_EQ(first, second);
    const ScreenGrabber::Copy copy = grabber.copyScreen();
    EXPECT_EQ(copy.pixels.size(), size_t(copy.width) * size_t(copy.height));
}

} // namespace
} // namespace vorlen
