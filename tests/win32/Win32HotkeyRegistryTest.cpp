#include "platform/win32/Win32HotkeyRegistry.h"
#include "MessagePump.h"
#include "platform/VirtualKeys.h"
#include "platform/win32/Win32InputInjector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorlen {
namespace {

class Win32HotkeyRegistryTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (const int vk : {VK_LSHIFT, VK_LCONTROL, VK_LMENU})
            m_injector.key(vk, false);
    }

    void press(std::initializer_list<int> modifiers, int vk)
    {
        for (const int modifier : modifiers)
            m_injector.key(modifier, true);
        m_injector.key(vk, true);
        m_injector.key(vk, false);
        for (const int modifier : modifiers)
            m_injector.key(modifier, false);
    }

    // A press of F1, registered as the witness, and wait for it to fire: every hotkey press
    // injected before it has been handled by then.
    bool settle()
    {
        const size_t count = m_fired.size();
        press({}, vk::kF1);
        return test::pumpUntil(
            [&] { return m_fired.size() > count && m_fired.back() == "witness"; });
    }

    std::string fired()
    {
        std::string text;
        for (const std::string& name : m_fired)
            if (name != "witness")
                text += name + " ";
        return text;
    }

    std::function<void()> record(std::string name)
    {
        return [this, name] { m_fired.push_back(name); };
    }

    Win32HotkeyRegistry m_registry;
    Win32InputInjector m_injector;
    std::vector<std::string> m_fired;
};

TEST_F(Win32HotkeyRegistryTest, FunctionKeysFireWithAnyModifiersDown)
{
    ASSERT_TRUE(m_registry.registerHotkey(vk::kF1, 0, record("witness")));
    ASSERT_TRUE(m_registry.registerHotkey(vk::kF2, 0, record("F2")));
    ASSERT_TRUE(m_registry.registerHotkey(vk::kF4, 0, record("F4")));

    press({}, vk::kF2);
    press({VK_LSHIFT}, vk::kF2);
    press({VK_LCONTROL, VK_LMENU}, vk::kF4);
    press({VK_LSHIFT, VK_LCONTROL, VK_LMENU}, vk::kF4);
    ASSERT_TRUE(settle()) << fired();
    EXPECT_EQ(fired(), "F2 F2 F4 F4 ");
}

TEST_F(Win32HotkeyRegistryTest, CtrlTFiresOnlyWithCtrl)
{
    ASSERT_TRUE(m_registry.registerHotkey(vk::kF1, 0, record("witness")));
    ASSERT_TRUE(m_registry.registerHotkey(vk::kT, kModControl, record("Ctrl+T")));

    press({}, vk::kT);
    press({VK_LSHIFT}, vk::kT);
    press({VK_LCONTROL}, vk::kT);
    press({VK_LCONTROL, VK_LSHIFT}, vk::kT);
    ASSERT_TRUE(settle()) << fired();
    EXPECT_EQ(fired(), "Ctrl+T Ctrl+T ");
}

TEST_F(Win32HotkeyRegistryTest, RegisteringAgainReplacesAndUnregisteringStopsFiring)
{
    ASSERT_TRUE(m_registry.registerHotkey(vk::kF1, 0, record("witness")));
    ASSERT_TRUE(m_registry.registerHotkey(vk::kF3, 0, record("first")));
    ASSERT_TRUE(m_registry.registerHotkey(vk::kF3, 0, record("second")));
    press({}, vk::kF3);
    ASSERT_TRUE(settle()) << fired();
    EXPECT_EQ(fired(), "second ");

    m_registry.unregisterAll();
    m_fired.clear();
    press({}, vk::kF3);
    // The witness is gone as well: register it alone again to know the press was handled.
    ASSERT_TRUE(m_registry.registerHotkey(vk::kF1, 0, record("witness")));
    ASSERT_TRUE(settle()) << fired();
    EXPECT_EQ(fired(), "");
}

TEST_F(Win32HotkeyRegistryTest, AKeyHeldByAnotherRegistryIsReportedTaken)
{
    ASSERT_TRUE(m_registry.registerHotkey(vk::kF4, 0, record("F4")));
    Win32HotkeyRegistry other;
    EXPECT_FALSE(other.registerHotkey(vk::kF4, 0, [] {}));
    EXPECT_EQ(registerHotkeyBindings(other, {{vk::kF4, 0, [] {}}, {vk::kF3, 0, [] {}}}), "F4");
}

} // namespace
} // namespace vorlen
