#include "platform/x11/X11InputCapture.h"
#include "X11TestSupport.h"
#include "platform/MonotonicClock.h"
#include "platform/x11/X11InputInjector.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <thread>

using namespace vorlen;
using namespace vorlen::test;
using namespace std::chrono_literals;

namespace {

class X11InputCaptureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(xdotool({"mousemove", "10", "10"}), 0) << "xdotool and an X server are needed";
        ASSERT_TRUE(capture.install([this](const InputEvent& event) { seen.push_back(event); }));
    }

    // Runs xdotool and collects what the capture delivers until `count` events arrived,
    // and a little longer to catch any extra ones.
    std::vector<InputEvent> capture_(const std::vector<std::string>& args, size_t count)
    {
        seen.clear();
        EXPECT_EQ(xdotool(args), 0);
        if (count > 0)
            pumpUntil([&] { return seen.size() >= count; });
        pumpFor(100ms);
        return seen;
    }

    X11InputCapture capture;
    std::vector<InputEvent> seen;
};

TEST_F(X11InputCaptureTest, SeesMovesButtonsAndKeysExactlyAndInOrder)
{
    struct Case {
        std::vector<std::string> xdotoolArgs;
        std::vector<InputEvent> expected;
    };
    const Case cases[] = {
        {{"mousemove", "100", "200"}, {move(100, 200)}},
        {{"click", "1"},
         {button(MouseButton::Left, true, 100, 200), button(MouseButton::Left, false, 100, 200)}},
        {{"click", "3"},
         {button(MouseButton::Right, true, 100, 200), button(MouseButton::Right, false, 100, 200)}},
        {{"click", "2"},
         {button(MouseButton::Middle, true, 100, 200),
          button(MouseButton::Middle, false, 100, 200)}},
        // Wheel turns and extra buttons are passed over.
        {{"click", "4", "click", "5", "click", "6", "click", "7", "click", "8", "click", "1"},
         {button(MouseButton::Left, true, 100, 200), button(MouseButton::Left, false, 100, 200)}},
        {{"mousemove", "1919", "0", "mousedown", "1", "mousemove", "0", "1079", "mouseup", "1"},
         {move(1919, 0), button(MouseButton::Left, true, 1919, 0), move(0, 1079),
          button(MouseButton::Left, false, 0, 1079)}},
        // Shift+A is still A (65); left Shift is 160.
        {{"keydown", "Shift_L", "key", "a", "keyup", "Shift_L"},
         {key(160, true), key(65, true), key(65, false), key(160, false)}},
        // xdotool releases a combination in the order it pressed it.
        {{"key", "shift+a"}, {key(160, true), key(65, true), key(160, false), key(65, false)}},
        {{"key", "ctrl+alt+Delete"},
         {key(162, true), key(164, true), key(46, true), key(162, false), key(164, false),
          key(46, false)}},
        // An F key pressed with modifiers is still that F key, so the recorder can leave out
        // the stop keys however they are pressed. (Ctrl+Alt+F3 alone is the server's own
        // console switch, which is never recorded.)
        {{"key", "shift+F2", "ctrl+shift+F3"},
         {key(160, true), key(113, true), key(160, false), key(113, false), key(162, true),
          key(160, true), key(114, true), key(160, false), key(162, false), key(114, false)}},
        {{"key", "F1", "F12", "Return", "BackSpace"},
         {key(112, true), key(112, false), key(123, true), key(123, false), key(13, true),
          key(13, false), key(8, true), key(8, false)}},
        {{"key", "Escape", "space", "Tab", "Prior", "Next", "Home", "End", "Left", "Up", "Right",
          "Down"},
         {key(27, true),  key(27, false), key(32, true),  key(32, false), key(9, true),
          key(9, false),  key(33, true),  key(33, false), key(34, true),  key(34, false),
          key(36, true),  key(36, false), key(35, true),  key(35, false), key(37, true),
          key(37, false), key(38, true),  key(38, false), key(39, true),  key(39, false),
          key(40, true),  key(40, false)}},
    };
    for (const Case& c : cases) {
        const auto got = capture_(c.xdotoolArgs, c.expected.size());
        EXPECT_EQ(describe(got), describe(c.expected))
            << "xdotool " << c.xdotoolArgs[0] << " " << c.xdotoolArgs[1];
    }
}

TEST_F(X11InputCaptureTest, KeypadFollowsNumLock)
{
    // With NumLock off the keypad gives the navigation codes, with it on the digits.
    EXPECT_EQ(describe(capture_({"key", "KP_End"}, 2)), describe({key(35, true), key(35, false)}));
    capture_({"key", "Num_Lock"}, 2);
    EXPECT_EQ(describe(capture_({"key", "KP_End"}, 2)), describe({key(97, true), key(97, false)}));
    capture_({"key", "Num_Lock"}, 2);
}

TEST_F(X11InputCaptureTest, EventTimesAreTheEventsOwnInTheMonotonicDomain)
{
    MonotonicClock clock;
    const int64_t before = clock.nowMs();
    const auto got = capture_(
        {"mousemove", "300", "300", "sleep", "0.2", "mousemove", "301", "300", "click", "1"}, 4);
    const int64_t after = clock.nowMs();
    ASSERT_EQ(got.size(), 4u) << describe(got);
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_GE(got[i].timeMs, before - 2) << i;
        EXPECT_LE(got[i].timeMs, after + 2) << i;
        if (i > 0) {
            EXPECT_GE(got[i].timeMs, got[i - 1].timeMs) << i;
        }
    }
    // xdotool slept 200 ms between the moves; the times show it, however late they came.
    EXPECT_GE(got[1].timeMs - got[0].timeMs, 195);
    EXPECT_LE(got[1].timeMs - got[0].timeMs, 1000);
}

// The server repeats a held key as further presses without releases, as Windows does;
// the keyboard recorder relies on it to write a single press row.
TEST_F(X11InputCaptureTest, HeldKeyRepeatsAsPressesWithoutReleases)
{
    const auto got = capture_({"keydown", "a", "sleep", "1", "keyup", "a"}, 3);
    ASSERT_GE(got.size(), 3u) << describe(got);
    for (size_t i = 0; i + 1 < got.size(); ++i)
        EXPECT_EQ(describe(got[i]), describe(key(65, true))) << i;
    EXPECT_EQ(describe(got.back()), describe(key(65, false)));
}

TEST_F(X11InputCaptureTest, KeysWithoutCodeAreCountedNotDelivered)
{
    capture.takeUnmappedKeyCount();
    const auto got = capture_({"key", "XF86AudioMute", "key", "b"}, 2);
    EXPECT_EQ(describe(got), describe({key(66, true), key(66, false)}));
    EXPECT_EQ(capture.takeUnmappedKeyCount(), 2); // its press and its release
    EXPECT_EQ(capture.takeUnmappedKeyCount(), 0);
}

TEST_F(X11InputCaptureTest, RemovedCaptureDeliversNothingAndCanBeInstalledAgain)
{
    capture.remove();
    EXPECT_FALSE(capture.isInstalled());
    EXPECT_TRUE(capture_({"mousemove", "50", "60", "click", "1"}, 0).empty());
    pumpFor(200ms);
    EXPECT_TRUE(seen.empty());

    ASSERT_TRUE(capture.install([this](const InputEvent& event) { seen.push_back(event); }));
    EXPECT_TRUE(capture.isInstalled());
    EXPECT_EQ(describe(capture_({"mousemove", "70", "80"}, 1)), describe({move(70, 80)}));
}

TEST_F(X11InputCaptureTest, HandlerMayRemoveTheCapture)
{
    capture.remove();
    int calls = 0;
    ASSERT_TRUE(capture.install([&](const InputEvent&) {
        ++calls;
        capture.remove();
    }));
    EXPECT_EQ(xdotool({"mousemove", "90", "90", "mousemove", "91", "91", "mousemove", "92", "92"}),
              0);
    pumpUntil([&] { return calls > 0; });
    pumpFor(100ms);
    EXPECT_EQ(calls, 1);
}

// Every recording switches the capture on; the events injected the moment the switch returns
// are its first, and nothing of the time it was off comes through.
TEST_F(X11InputCaptureTest, SwitchedOnAgainItLosesNoEventAndDeliversNoneOfTheOffTime)
{
    X11InputInjector injector;
    ASSERT_TRUE(injector.isAvailable());
    for (int round = 0; round < 10; ++round) {
        capture.setActive(false);
        injector.moveCursor(500 + round, 500);
        injector.key(65, true);
        injector.key(65, false);
        // Events within a clock tick of the switch may count either way.
        std::this_thread::sleep_for(10ms);
        pumpFor(10ms);
        seen.clear();
        capture.setActive(true);
        injector.moveCursor(600 + round, 600);
        injector.mouseButton(MouseButton::Left, true);
        injector.mouseButton(MouseButton::Left, false);
        pumpUntil([&] { return seen.size() >= 3; });
        pumpFor(20ms);
        EXPECT_EQ(describe(seen), describe({move(600 + round, 600),
                                            button(MouseButton::Left, true, 600 + round, 600),
                                            button(MouseButton::Left, false, 600 + round, 600)}))
            << "round " << round;
    }
}

// Context switches of every thread of this process, as the kernel counts them.
long contextSwitches()
{
    long total = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task) + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.contains("ctxt_switches:"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLong();
    }
    return total;
}

// Between recordings the capture thread sleeps: switched off, it makes no round trips of its
// own (while on, it makes one every few milliseconds, over 150 in half a second).
TEST_F(X11InputCaptureTest, SwitchedOffItDoesNotWakeByItself)
{
    capture.setActive(false);
    pumpFor(50ms);
    const long before = contextSwitches();
    std::this_thread::sleep_for(500ms);
    EXPECT_LT(contextSwitches() - before, 30);

    capture.setActive(true);
    pumpFor(50ms);
    const long on = contextSwitches();
    std::this_thread::sleep_for(500ms);
    EXPECT_GT(contextSwitches() - on, 50) << "the measure sees the round trips";
}

} // namespace
