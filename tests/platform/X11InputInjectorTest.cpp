#include "platform/x11/X11InputInjector.h"
#include "X11TestSupport.h"
#include "platform/x11/KeyMap.h"
#include "platform/x11/X11InputCapture.h"
#include "platform/x11/X11ScreenGrabber.h"
#include "support/HeldByServer.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>
// Last: Xlib's macros (None, Bool) would break the headers above.
#include <X11/Xlib.h>

using namespace vorlen;
using namespace vorlen::test;
using namespace std::chrono_literals;

namespace {

constexpr int kVkNumLock = 144;

// The capture is the witness: what it sees is what the server did with the injected input.
class X11InputInjectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(injector.isAvailable()) << "an X server with XTEST is needed";
        injector.moveCursor(1, 1);
        ASSERT_TRUE(witness.install([this](const InputEvent& event) { seen.push_back(event); }));
    }

    void waitFor(size_t count)
    {
        pumpUntil([&] { return seen.size() >= count; });
        pumpFor(100ms);
    }

    X11InputInjector injector;
    X11InputCapture witness;
    std::vector<InputEvent> seen;
};

TEST_F(X11InputInjectorTest, WitnessSeesInjectedInputInOrder)
{
    injector.moveCursor(300, 400);
    EXPECT_EQ(injector.cursorPos().x, 300);
    EXPECT_EQ(injector.cursorPos().y, 400);
    injector.mouseButton(MouseButton::Left, true);
    injector.mouseButton(MouseButton::Left, false);
    injector.mouseButton(MouseButton::Right, true);
    injector.mouseButton(MouseButton::Other, true); // nothing to press
    injector.mouseButton(MouseButton::Right, false);
    injector.moveCursor(301, 402);
    injector.mouseButton(MouseButton::Middle, true);
    injector.moveCursor(1919, 1079);
    injector.mouseButton(MouseButton::Middle, false);
    EXPECT_TRUE(injector.key(160, true));
    EXPECT_TRUE(injector.key(65, true));
    EXPECT_TRUE(injector.key(65, false));
    EXPECT_TRUE(injector.key(160, false));
    EXPECT_TRUE(injector.key(165, true));
    EXPECT_TRUE(injector.key(165, false));

    const std::vector<InputEvent> expected = {
        move(300, 400),
        button(MouseButton::Left, true, 300, 400),
        button(MouseButton::Left, false, 300, 400),
        button(MouseButton::Right, true, 300, 400),
        button(MouseButton::Right, false, 300, 400),
        move(301, 402),
        button(MouseButton::Middle, true, 301, 402),
        move(1919, 1079),
        button(MouseButton::Middle, false, 1919, 1079),
        key(160, true),
        key(65, true),
        key(65, false),
        key(160, false),
        key(165, true),
        key(165, false),
    };
    waitFor(expected.size());
    EXPECT_EQ(describe(seen), describe(expected));
}

TEST_F(X11InputInjectorTest, EveryCodeOfTheKeyboardComesBackAsItself)
{
    // NumLock on, so the keypad gives its digit codes back; the lock key itself is left
    // out of the sweep.
    ASSERT_TRUE(injector.key(kVkNumLock, true));
    ASSERT_TRUE(injector.key(kVkNumLock, false));
    waitFor(2);
    seen.clear();

    // Codes whose key answers with another code, as on Windows.
    const std::map<int, int> answeredAs = {
        {3, 19},   // Break is Ctrl+Pause: the key is Pause
        {16, 160}, // generic Shift, Ctrl and Alt press the left-hand key
        {17, 162}, {18, 164},
        {12, 101}, // Clear is keypad 5 with NumLock off; with it on, the key gives 5
    };
    std::set<int> codes;
    for (const KeyMapEntry& entry : KeyMap::entries())
        codes.insert(entry.vk);
    codes.erase(kVkNumLock);
    std::vector<InputEvent> expected;
    std::vector<int> missing;
    for (int vk : codes) {
        if (!injector.key(vk, true)) {
            missing.push_back(vk);
            continue;
        }
        injector.key(vk, false);
        const int back = answeredAs.count(vk) ? answeredAs.at(vk) : vk;
        expected.push_back(key(back, true));
        expected.push_back(key(back, false));
    }
    waitFor(expected.size());
    EXPECT_EQ(describe(seen), describe(expected));
    // The default keyboard of Xvfb lacks only the keypad separator and F13 to F24.
    std::vector<int> absent = {108};
    for (int vk = 124; vk <= 135; ++vk)
        absent.push_back(vk);
    EXPECT_EQ(missing, absent);

    injector.key(kVkNumLock, true);
    injector.key(kVkNumLock, false);
}

TEST_F(X11InputInjectorTest, CodeWithoutKeyInjectsNothing)
{
    for (int vk : {0, 7, 124 /* F13: not on this keyboard */, 255, -1, 4096})
        EXPECT_FALSE(injector.key(vk, true)) << vk;
    pumpFor(200ms);
    EXPECT_TRUE(seen.empty()) << describe(seen);
}

TEST_F(X11InputInjectorTest, CursorPositionFollowsOtherClients)
{
    ASSERT_EQ(xdotool({"mousemove", "555", "444"}), 0);
    EXPECT_EQ(injector.cursorPos().x, 555);
    EXPECT_EQ(injector.cursorPos().y, 444);
}

// Coordinates past the screen stop at its edge; they never wrap round at 16 bits.
TEST_F(X11InputInjectorTest, FarCoordinatesStopAtTheScreensEdge)
{
    const X11ScreenGrabber screen;
    ASSERT_GT(screen.screenWidth(), 0);
    const int right = screen.screenWidth() - 1;
    const int bottom = screen.screenHeight() - 1;
    struct Case {
        int x, y, expectedX, expectedY;
    };
    const Case cases[] = {
        {1'000'000'000, 300, right, 300}, {-70'000, 300, 0, 300},
        {65'536 + 10, 20, right, 20},     {200, -1, 200, 0},
        {200, 1 << 30, 200, bottom},      {-1, -1, 0, 0},
        {right, bottom, right, bottom},
    };
    for (const Case& c : cases) {
        injector.moveCursor(c.x, c.y);
        EXPECT_EQ(injector.cursorPos().x, c.expectedX) << c.x << "," << c.y;
        EXPECT_EQ(injector.cursorPos().y, c.expectedY) << c.x << "," << c.y;
    }
}

TEST_F(X11InputInjectorTest, ThreadsInjectingAtOnceLoseNothing)
{
    constexpr int kThreads = 4;
    constexpr int kMoves = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kMoves; ++i)
                injector.moveCursor(100 + t, 100 + i); // every position is new
        });
    for (auto& thread : threads)
        thread.join();
    waitFor(kThreads * kMoves);
    ASSERT_EQ(seen.size(), static_cast<size_t>(kThreads * kMoves));
    std::vector<int> next(kThreads, 0);
    for (const InputEvent& event : seen) {
        const int t = event.x - 100;
        ASSERT_TRUE(t >= 0 && t < kThreads) << describe(event);
        EXPECT_EQ(event.y - 100, next[static_cast<size_t>(t)]++)
            << "moves of one thread out of order";
    }
}

// The server drops what a client sent but it had not read yet when the client dies. A release
// must therefore have been carried out when the call returns: the guard forgets it then, and a
// player killed right after it would otherwise leave the key down with nobody to release it.
// Its own suite, run in a process without other threads, as it forks.
TEST(X11InjectorProcessEndTest, ReleasesSurviveAProcessEndingRightAfterThem)
{
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    std::vector<std::string> leftDown;
    // A release only sent was lost in about one end of twenty; a hundred ends catch that.
    for (int round = 0; round < 100; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            X11InputInjector injector;
            injector.key(160, true);
            injector.mouseButton(MouseButton::Left, true);
            injector.key(160, false);
            injector.mouseButton(MouseButton::Left, false);
            ::_exit(0);
        }
        ::waitpid(child, nullptr, 0);
        std::this_thread::sleep_for(20ms); // what the server still reads of it, it has by now
        const std::string held = heldByServer(display);
        if (held.empty())
            continue;
        leftDown.push_back(held);
        X11InputInjector cleaner; // lifts it for the next round
        cleaner.key(160, false);
        cleaner.mouseButton(MouseButton::Left, false);
    }
    EXPECT_TRUE(leftDown.empty()) << leftDown.size() << " ends left something down, first: "
                                  << (leftDown.empty() ? "" : leftDown.front());
    XCloseDisplay(display);
}

} // namespace
