#include "platform/x11/X11ScreenGrabber.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

// After gtest: Xlib defines macros (None, Bool) that gtest's names would meet.
#include <X11/Xlib.h>

using namespace vorlen;

namespace {

// Paints every row of the root window its own colour, crossed by white diagonals, so a row
// and its place along the row both show where a pixel came from.
void paintRoot()
{
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    const int width = DisplayWidth(display, screen);
    const int height = DisplayHeight(display, screen);
    GC gc = XCreateGC(display, root, 0, nullptr);
    XSetSubwindowMode(display, gc, IncludeInferiors);
    for (int y = 0; y < height; ++y) {
        XSetForeground(display, gc, (unsigned long)(y + 1) * 0x9e3779b1ul & 0xfffffful);
        XDrawLine(display, root, gc, 0, y, width - 1, y);
    }
    XSetForeground(display, gc, 0xffffff);
    for (int x = -height; x < width; x += 50)
        XDrawLine(display, root, gc, x, 0, x + height, height);
    XFreeGC(display, gc);
    XSync(display, False);
    XCloseDisplay(display);
}

std::vector<uint32_t> rowsOf(const ScreenFrame& frame, int first, int count)
{
    std::vector<uint32_t> rows;
    for (int y = first; y < first + count; ++y)
        rows.insert(rows.end(), frame.pixels + size_t(y) * size_t(frame.stride),
                    frame.pixels + size_t(y) * size_t(frame.stride) + size_t(frame.width));
    return rows;
}

// Bands of any height (the first grab sets the band segment up, a taller one replaces it, a
// shorter one reuses it) hold the same rows as the whole screen; rows past the bottom are
// refused.
TEST(X11ScreenGrabberTest, BandsHoldTheSameRowsAsTheWholeScreen)
{
    paintRoot();
    X11ScreenGrabber screen;
    ASSERT_GT(screen.screenHeight(), 100);
    EXPECT_GT(screen.stripRows(), 0); // a fresh grabber offers bands for its first search
    const int height = screen.screenHeight();
    std::vector<uint32_t> whole;
    ASSERT_TRUE(screen.withFrame([&](const ScreenFrame& frame) {
        ASSERT_EQ(frame.height, height);
        whole = rowsOf(frame, 0, height);
        ASSERT_NE(rowsOf(frame, 0, 1), rowsOf(frame, 1, 1)) << "a plain screen proves nothing";
    }));
    const int width = screen.screenWidth();
    struct Band {
        int top;
        int rows;
    };
    for (const Band band : {Band{0, 60}, Band{37, 90}, Band{height - 3, 3}, Band{5, 1}}) {
        std::vector<uint32_t> rows;
        ASSERT_TRUE(screen.withRows(band.top, band.rows, [&](const ScreenFrame& frame) {
            ASSERT_EQ(frame.height, band.rows);
            ASSERT_EQ(frame.width, width);
            rows = rowsOf(frame, 0, band.rows);
        })) << band.top;
        const std::vector<uint32_t> expected(whole.begin() + ptrdiff_t(band.top) * width,
                                             whole.begin() +
                                                 ptrdiff_t(band.top + band.rows) * width);
        EXPECT_TRUE(rows == expected) << "band at " << band.top << " of " << band.rows << " rows";
    }
    EXPECT_FALSE(screen.withRows(height - 2, 3, [](const ScreenFrame&) {}));
    EXPECT_FALSE(screen.withRows(-1, 3, [](const ScreenFrame&) {}));
    // Later searches go by whole grabs.
    EXPECT_EQ(screen.stripRows(), 0);
}

// Locally the grab goes through shared memory; over TCP the server refuses its shared memory
// to the client, and the grab falls back to plain requests. Both see the same pixels, whole and
// in bands.
TEST(X11ScreenGrabberTest, ALocalAndARemoteConnectionSeeTheSamePixels)
{
    const char* tcpDisplay = std::getenv("VORLEN_TEST_TCP_DISPLAY");
    ASSERT_NE(tcpDisplay, nullptr) << "run under tests/e2e/with-xvfb.sh --tcp";
    paintRoot();
    X11ScreenGrabber local;
    X11ScreenGrabber remote;
    const std::string ownDisplay = std::getenv("DISPLAY");
    setenv("DISPLAY", tcpDisplay, 1);
    const int height = remote.screenHeight(); // connects now, over TCP
    setenv("DISPLAY", ownDisplay.c_str(), 1);
    ASSERT_EQ(height, local.screenHeight());

    struct Grab {
        std::vector<uint32_t> whole;
        std::vector<uint32_t> band;
    };
    const auto grab = [&](X11ScreenGrabber& screen) {
        Grab seen;
        EXPECT_TRUE(screen.withRows(
            37, 90, [&](const ScreenFrame& frame) { seen.band = rowsOf(frame, 0, 90); }));
        EXPECT_TRUE(screen.withFrame(
            [&](const ScreenFrame& frame) { seen.whole = rowsOf(frame, 0, height); }));
        return seen;
    };
    const Grab byLocal = grab(local);
    const Grab byRemote = grab(remote);
    EXPECT_TRUE(local.usesSharedMemory());
    EXPECT_FALSE(remote.usesSharedMemory());
    ASSERT_EQ(byLocal.whole.size(), size_t(local.screenWidth()) * size_t(height));
    EXPECT_TRUE(byLocal.whole == byRemote.whole);
    EXPECT_TRUE(byLocal.band == byRemote.band);
    EXPECT_TRUE(byLocal.band ==
                std::vector<uint32_t>(byLocal.whole.begin() + 37 * local.screenWidth(),
                                      byLocal.whole.begin() + 127 * local.screenWidth()));
}

} // namespace
