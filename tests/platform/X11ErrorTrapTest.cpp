#include "platform/x11/X11ErrorTrap.h"

#include <gtest/gtest.h>

// After gtest: Xlib defines macros (None, Bool) that gtest's names would meet.
#include <X11/Xlib.h>

using namespace vorlen;

namespace {

// No window has this id: a client's ids carry its own base, and this one has none.
constexpr Window kNoWindow = 0x1fffffff;

struct Connection {
    Display* display = XOpenDisplay(nullptr);
    ~Connection()
    {
        if (display)
            XCloseDisplay(display);
    }
};

// Both modes catch the error of a request that waits for its reply and keep the process
// alive; a replies-only trap sends that request alone, where a synced one adds a round trip
// before and after it.
TEST(X11ErrorTrapTest, CatchesAnErrorInPlaceOfAReply)
{
    struct Case {
        X11ErrorTrap::Mode mode;
        unsigned long requests;
    };
    for (const Case c :
         {Case{X11ErrorTrap::Mode::Synced, 3}, Case{X11ErrorTrap::Mode::Replies, 1}}) {
        Connection connection;
        ASSERT_NE(connection.display, nullptr);
        const unsigned long before = NextRequest(connection.display);
        int error = 0;
        {
            X11ErrorTrap trap(connection.display, c.mode);
            Window root = 0;
            int x = 0;
            int y = 0;
            unsigned width = 0;
            unsigned height = 0;
            unsigned border = 0;
            unsigned depth = 0;
            EXPECT_EQ(XGetGeometry(connection.display, kNoWindow, &root, &x, &y, &width, &height,
                                   &border, &depth),
                      0);
            error = trap.takeError();
            EXPECT_EQ(trap.takeError(), 0) << "an error is reported once";
        }
        EXPECT_EQ(error, BadDrawable);
        EXPECT_EQ(NextRequest(connection.display) - before, c.requests);
    }
}

// A synced trap also catches the error of a request without a reply, which comes only after
// a round trip.
TEST(X11ErrorTrapTest, SyncCatchesAnErrorWithoutAReply)
{
    Connection connection;
    ASSERT_NE(connection.display, nullptr);
    X11ErrorTrap trap(connection.display);
    XMapWindow(connection.display, kNoWindow);
    EXPECT_EQ(trap.sync(), BadWindow);
    EXPECT_EQ(trap.sync(), 0);
}

} // namespace
