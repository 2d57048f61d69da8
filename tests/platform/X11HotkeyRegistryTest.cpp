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

TEST_F(X11HotkeyRegistryTest, FiresWhateverTheLockKeysShow)
{
    int fired = 0;
    ASSERT_TRUE(hotkeys.registerHotkey(vk::kF1, 0, [&] { ++fired; }));
    press({"F1"});
    EXPECT_TRUE(firesWithin(fired, 1)) << "plain";
    press({"Num_Lock", "F1"});
    EXPECT_TRUE(firesWithin(fired, 2)) << "NumLock on";
    press({"Caps_Lock", "F1"});
    EXPECT_TRUE(firesWithin(fired, 3)) << "NumLock and CapsLock on";
    press({"Num_Lock", "F1"});
    EXPECT_TRUE(firesWithin(fired, 4)) << "CapsLock on";
    press({"Caps_Lock", "F2"});
    pumpFor(200ms);
    EXPECT_EQ(fired, 4) << "another key fired the hotkey";
}

TEST_F(X11HotkeyRegistryTest, ModifiersMustMatch)
{
    int ctrlT = 0;
    int plainF2 = 0;
    ASSERT_TRUE(hotkeys.registerHotkey(vk::kT, kModControl, [&] { ++ctrlT; }));
    ASSERT_TRUE(hotkeys.registerHotkey(vk::kF2, 0, [&] { ++plainF2; }));
    press({"t", "shift+F2", "ctrl+shift+t"});
    pumpFor(200ms);
    EXPECT_EQ(ctrlT, 0);
    EXPECT_EQ(plainF2, 0);
    press({"ctrl+t"});
    EXPECT_TRUE(firesWithin(ctrlT, 1));
    press({"F2"});
    EXPECT_TRUE(firesWithin(plainF2, 1));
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
