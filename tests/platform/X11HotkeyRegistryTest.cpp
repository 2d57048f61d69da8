#include "platform/x11/X11HotkeyRegistry.h"
#include "X11TestSupport.h"
#include "platform/VirtualKeys.h"

#include <gtest/gtest.h> // before Xlib, whose None and Status macros it cannot take

#include <X11/Xlib.h>
#include <X11/keysym.h>

using namespace vorlen;
using namespace vorlen::test;
using namespace std::chrono_literals;

namespace {

constexpr int kVkF5 = 116;
constexpr int kVkF6 = 117;

class X11HotkeyRegistryTest : public ::testing::Test {
protected:
    // Presses the keys with xdotool and lets the event loop run the actions.
    void press(const std::vector<std::string>& keys)
    {
        std::vector<std::string> args = {"key"};
        args.insert(args.end(), keys.begin(), keys.end());
        ASSERT_EQ(xdotool(args), 0);
    }
    bool firesWithin(const int& counter, int expected)
    {
        return pumpUntil([&] { return counter >= expected; }, 3s);
    }

    X11HotkeyRegistry hotkeys;
};

// The stop keys must work while a script holds modifiers or the user left a lock key on,
// each press firing once.
TEST_F(X11HotkeyRegistryTest, FiresWhateverOtherModifiersAndLockKeysAreDown)
{
    int fired = 0;
    ASSERT_TRUE(hotkeys.registerHotkey(vk::kF1, 0, [&] { ++fired; }));
    const std::vector<std::vector<std::string>> presses = {
        {"F1"},
        {"shift+F1"},
        {"ctrl+F1"},
        {"alt+F1"},
        {"super+F1"},
        {"ctrl+shift+alt+super+F1"},
        {"ctrl+alt+F1"},                // the server's console switch: no grab gets it
        {"Num_Lock", "F1"},             // NumLock on
        {"Caps_Lock", "shift+ctrl+F1"}, // both locks on
        {"Scroll_Lock", "F1"},
        {"Num_Lock", "Caps_Lock", "Scroll_Lock", "ctrl+F1"}, // all off again
    };
    for (const auto& keys : presses) {
        const int before = fired;
        press(keys);
        EXPECT_TRUE(firesWithin(fired, before + 1)) << keys.back();
    }
    press({"shift+F2", "ctrl+F3"});
    pumpFor(200ms);
    EXPECT_EQ(fired, static_cast<int>(presses.size())) << "another key fired the hotkey";
}

TEST_F(X11HotkeyRegistryTest, AHotkeyNeedsItsOwnModifiersAndTakesAnyOthers)
{
    int ctrlT = 0;
    ASSERT_TRUE(hotkeys.registerHotkey(vk::kT, kModControl, [&] { ++ctrlT; }));
    press({"t", "shift+t", "alt+t"});
    pumpFor(200ms);
    EXPECT_EQ(ctrlT, 0) << "T without Ctrl";
    const std::vector<std::string> withCtrl = {"ctrl+t", "ctrl+shift+t", "ctrl+alt+super+t"};
    for (const std::string& keys : withCtrl) {
        const int before = ctrlT;
        press({keys});
        EXPECT_TRUE(firesWithin(ctrlT, before + 1)) << keys;
    }
    // Of two hotkeys on one key, the one that asks more wins.
    int ctrlShiftT = 0;
    ASSERT_TRUE(hotkeys.registerHotkey(vk::kT, kModControl | kModShift, [&] { ++ctrlShiftT; }));
    press({"ctrl+shift+t"});
    EXPECT_TRUE(firesWithin(ctrlShiftT, 1));
    press({"ctrl+t"});
    EXPECT_TRUE(firesWithin(ctrlT, 4));
    EXPECT_EQ(ctrlShiftT, 1);
}

// An open menu grabs the whole keyboard, and then no passive grab fires: the stop keys must
// work all the same, once per press, while other keys stay the menu's.
TEST_F(X11HotkeyRegistryTest, FiresWhileAnotherClientHoldsTheKeyboard)
{
    int fired = 0;
    ASSERT_TRUE(hotkeys.registerHotkey(vk::kF2, 0, [&] { ++fired; }));
    ASSERT_TRUE(hotkeys.registerHotkey(vk::kT, kModControl, [&] { fired += 100; }));
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(XGrabKeyboard(other, DefaultRootWindow(other), True, GrabModeAsync, GrabModeAsync,
                            CurrentTime),
              GrabSuccess);
    XSync(other, False);
    press({"F2"});
    EXPECT_TRUE(firesWithin(fired, 1));
    press({"shift+F2"});
    EXPECT_TRUE(firesWithin(fired, 2));
    press({"F3", "a", "ctrl+t"}); // Ctrl+T needs its modifier, which a raw press does not tell
    pumpFor(200ms);
    EXPECT_EQ(fired, 2);
    XCloseDisplay(other);
    press({"F2"});
    EXPECT_TRUE(firesWithin(fired, 3));
    pumpFor(100ms);
    EXPECT_EQ(fired, 3) << "a grabbed press fired twice";
}

// Another client's grab of one combination (a window manager's Alt+F5) stays its own; the
// key works with every other combination.
TEST_F(X11HotkeyRegistryTest, ACombinationHeldByAnotherClientIsLeftToIt)
{
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    XGrabKey(other, XKeysymToKeycode(other, XK_F5), Mod1Mask, DefaultRootWindow(other), True,
             GrabModeAsync, GrabModeAsync);
    XSync(other, False);

    int fired = 0;
    ASSERT_TRUE(hotkeys.registerHotkey(kVkF5, 0, [&] { ++fired; }));
    press({"F5"});
    EXPECT_TRUE(firesWithin(fired, 1));
    press({"shift+F5"});
    EXPECT_TRUE(firesWithin(fired, 2));
    press({"alt+F5"});
    pumpFor(200ms);
    EXPECT_EQ(fired, 2) << "Alt+F5 belongs to the other client";
    XCloseDisplay(other);
}

TEST_F(X11HotkeyRegistryTest, KeyHeldByAnotherClientIsNotRegistered)
{
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    XGrabKey(other, XKeysymToKeycode(other, XK_F5), 0, DefaultRootWindow(other), True,
             GrabModeAsync, GrabModeAsync);
    XSync(other, False);

    int fired = 0;
    EXPECT_FALSE(hotkeys.registerHotkey(kVkF5, 0, [&] { ++fired; }));
    EXPECT_TRUE(hotkeys.registerHotkey(kVkF6, 0, [&] { ++fired; }));
    press({"F5"});
    pumpFor(200ms);
    EXPECT_EQ(fired, 0);
    press({"F6"});
    EXPECT_TRUE(firesWithin(fired, 1));

    // Once the other client lets go, the key can be registered.
    XCloseDisplay(other);
    EXPECT_TRUE(hotkeys.registerHotkey(kVkF5, 0, [&] { fired += 10; }));
    press({"F5"});
    EXPECT_TRUE(firesWithin(fired, 11));
}

TEST_F(X11HotkeyRegistryTest, RegisteringAgainReplacesTheAction)
{
    int first = 0;
    int second = 0;
    ASSERT_TRUE(hotkeys.registerHotkey(vk::kF3, 0, [&] { ++first; }));
    ASSERT_TRUE(hotkeys.registerHotkey(vk::kF3, 0, [&] { ++second; }));
    press({"F3"});
    EXPECT_TRUE(firesWithin(second, 1));
    pumpFor(100ms);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(X11HotkeyRegistryTest, UnregisterAllReleasesTheKeys)
{
    int fired = 0;
    ASSERT_TRUE(hotkeys.registerHotkey(vk::kF1, 0, [&] { ++fired; }));
    // The exit hotkey unregisters everything from inside its own action.
    ASSERT_TRUE(hotkeys.registerHotkey(vk::kT, kModControl, [&] {
        ++fired;
        hotkeys.unregisterAll();
    }));
    press({"ctrl+t"});
    EXPECT_TRUE(firesWithin(fired, 1));
    press({"F1", "ctrl+t"});
    pumpFor(200ms);
    EXPECT_EQ(fired, 1);

    // Another client can take the keys now.
    X11HotkeyRegistry other;
    EXPECT_TRUE(other.registerHotkey(vk::kF1, 0, [] {}));
}

} // namespace
