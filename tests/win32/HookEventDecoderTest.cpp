#include "platform/win32/HookEventDecoder.h"

#include <gtest/gtest.h>

#include <string>

namespace vorlen {
namespace {

std::string describe(const std::optional<InputEvent>& event)
{
    if (!event)
        return "none";
    static const char* const kinds[] = {"move", "down", "up", "key-down", "key-up"};
    static const char* const buttons[] = {"left", "right", "middle", "other"};
    std::string text = kinds[static_cast<int>(event->kind)];
    if (event->isMouse()) {
        if (event->kind != InputEventKind::MouseMove)
            text += std::string(" ") + buttons[static_cast<int>(event->button)];
        text += " " + std::to_string(event->x) + "," + std::to_string(event->y);
    } else {
        text += " vk" + std::to_string(event->vk);
    }
    return text + (event->injected ? " injected" : "");
}

TEST(HookEventDecoder, MouseMessagesBecomeEventsAtTheRecordsPosition)
{
    struct Case {
        WPARAM message;
        DWORD flags;
        const char* expected;
    };
    const Case cases[] = {
        {WM_MOUSEMOVE, 0, "move -5,700"},
        {WM_LBUTTONDOWN, LLMHF_INJECTED, "down left -5,700 injected"},
        {WM_LBUTTONUP, 0, "up left -5,700"},
        {WM_RBUTTONDOWN, 0, "down right -5,700"},
        {WM_RBUTTONUP, 0, "up right -5,700"},
        {WM_MBUTTONDOWN, 0, "down middle -5,700"},
        {WM_MBUTTONUP, LLMHF_INJECTED, "up middle -5,700 injected"},
        {WM_XBUTTONDOWN, 0, "down other -5,700"},
        {WM_XBUTTONUP, 0, "up other -5,700"},
        {WM_MOUSEWHEEL, 0, "none"},
        {WM_MOUSEHWHEEL, 0, "none"},
    };
    for (const Case& c : cases) {
        MSLLHOOKSTRUCT record{};
        record.pt = {-5, 700};
        record.flags = c.flags;
        EXPECT_EQ(describe(decodeMouseHook(c.message, record)), c.expected) << c.message;
    }
}

TEST(HookEventDecoder, KeyMessagesKeepTheVirtualKeyCode)
{
    struct Case {
        WPARAM message;
        DWORD vk;
        DWORD flags;
        const char* expected;
    };
    const Case cases[] = {
        {WM_KEYDOWN, 'A', 0, "key-down vk65"},
        {WM_KEYUP, 'A', LLKHF_INJECTED | LLKHF_UP, "key-up vk65 injected"},
        {WM_SYSKEYDOWN, VK_LMENU, LLKHF_ALTDOWN, "key-down vk164"},
        {WM_SYSKEYUP, VK_F4, LLKHF_UP, "key-up vk115"},
        {WM_KEYDOWN, VK_RCONTROL, LLKHF_EXTENDED, "key-down vk163"},
        {WM_CHAR, 'A', 0, "none"},
    };
    for (const Case& c : cases) {
        KBDLLHOOKSTRUCT record{};
        record.vkCode = c.vk;
        record.flags = c.flags;
        EXPECT_EQ(describe(decodeKeyboardHook(c.message, record)), c.expected) << c.vk;
    }
}

TEST(HookEventDecoder, HookTimeIsPlacedByItsAgeAcrossTheTickCountWrap)
{
    struct Case {
        DWORD eventTick;
        DWORD nowTick;
        int64_t expected;
    };
    constexpr int64_t now = 5'000'000'000; // past the 32-bit range, as after 58 days up
    const Case cases[] = {
        {1000, 1000, now},
        {990, 1000, now - 10},
        {0xFFFFFFF0u, 0x10u, now - 0x20}, // the tick count wrapped in between
        {1005, 1000, now},                // read ahead of the tick count: now
    };
    for (const Case& c : cases)
        EXPECT_EQ(hookTimeToClockMs(c.eventTick, c.nowTick, now), c.expected)
            << c.eventTick << " " << c.nowTick;
}

} // namespace
} // namespace vorlen
