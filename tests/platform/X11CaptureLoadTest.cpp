#include "X11TestSupport.h"
#include "platform/MonotonicClock.h"
#include "platform/x11/X11InputCapture.h"

#include <gtest/gtest.h> // before Xlib, whose None and Status macros it cannot take

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <thread>

using namespace vorlen;
using namespace vorlen::test;
using namespace std::chrono_literals;

namespace {

// 1000 moves a second for three seconds from a client that only flushes, like a busy
// desktop: every move must arrive, in order, and the last one soon after it was made (the
// server gives recorded events up only when some client gets a reply).
TEST(X11CaptureLoadTest, ThousandMovesASecondArriveAllAndInOrder)
{
    constexpr int kMoves = 3000;
    MonotonicClock clock;
    std::vector<InputEvent> seen;
    std::vector<int64_t> arrivedAt;
    X11InputCapture capture;
    ASSERT_TRUE(capture.install([&](const InputEvent& event) {
        seen.push_back(event);
        arrivedAt.push_back(clock.nowMs());
    }));
    seen.reserve(kMoves);
    arrivedAt.reserve(kMoves);

    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    std::thread sender([&] {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kMoves; ++i) {
            XTestFakeMotionEvent(display, DefaultScreen(display), 10 + i % 1000, 10 + i / 1000,
                                 CurrentTime);
            XFlush(display);
            std::this_thread::sleep_until(start + std::chrono::milliseconds(i + 1));
        }
    });
    const bool all = pumpUntil([&] { return seen.size() >= kMoves; }, 30s);
    sender.join();
    pumpFor(100ms);

    // A lone move after the stream, still from a client that only flushes.
    const int64_t lastSentAt = clock.nowMs();
    XTestFakeMotionEvent(display, DefaultScreen(display), 1500, 900, CurrentTime);
    XFlush(display);
    const bool straggler = pumpUntil([&] { return seen.size() > kMoves; }, 5s);
    XCloseDisplay(display);

    ASSERT_TRUE(all) << seen.size() << " of " << kMoves << " moves arrived";
    ASSERT_TRUE(straggler);
    ASSERT_EQ(seen.size(), static_cast<size_t>(kMoves + 1));
    for (int i = 0; i < kMoves; ++i) {
        ASSERT_EQ(seen[static_cast<size_t>(i)].x, 10 + i % 1000) << i;
        ASSERT_EQ(seen[static_cast<size_t>(i)].y, 10 + i / 1000) << i;
    }
    // Generous for a loaded machine; without a round trip the move waits for someone else's.
    EXPECT_LT(arrivedAt.back() - lastSentAt, 500);
    EXPECT_GE(seen[kMoves - 1].timeMs - seen.front().timeMs, kMoves - 100);
}

} // namespace
