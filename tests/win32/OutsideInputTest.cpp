#include "MessagePump.h"
#include "platform/win32/Win32InputCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace vorlen {
namespace {

// Driven by outside_input.sh: once the hooks are in, another client (xdotool, through Wine's
// virtual desktop) moves the pointer to (123, 234) of the desktop and types q. The hooks must
// see both where and what they were, marked as not injected.
TEST(OutsideInput, HooksSeeAnotherClientsInputAsNotInjected)
{
    Win32InputCapture capture;
    std::vector<InputEvent> events;
    ASSERT_TRUE(capture.install([&](const InputEvent& event) { events.push_back(event); }))
        << capture.failure();
    std::puts("outside-input-ready");
    std::fflush(stdout);

    bool moved = false;
    bool typed = false;
    const bool seen = test::pumpUntil(
        [&] {
            for (const InputEvent& event : events) {
                moved = moved || (event.kind == InputEventKind::MouseMove && event.x == 123 &&
                                  event.y == 234 && !event.injected);
                typed = typed || (event.kind == InputEventKind::KeyDown && event.vk == 'Q' &&
                                  !event.injected);
            }
            return moved && typed;
        },
        std::chrono::seconds(60));
    EXPECT_TRUE(seen) << "move seen: " << moved << ", key seen: " << typed
                      << ", events: " << events.size();
}

} // namespace
} // namespace vorlen
