/*
 * Sends mouse and keyboard input through the injector and checks which events an installed capture
 * hands to its callback. The fixture installs the capture before each test, and the callback
 * stores each event twice, raw in m_events and as text in m_seen. A test injects, pumps messages
 * until enough events have arrived, then compares the joined text with the expected sequence. The
 * raw events are kept for the checks on times.
 */
#include "platform/win32/Win32InputCapture.h"
#include "MessagePump.h"
#include "platform/MonotonicClock.h"
#include "platform/win32/Win32InputInjector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorlen {
namespace {

// Events as compact text, so a whole sequence compares in one line.
std::string describe(const InputEvent& event)
{
    // Both tables are indexed by the enum's numeric value, so their order must match
    // InputEventKind and MouseButton; a new enumerator without an entry here would read past the
    // end.
    static const char* const kinds[] = {"move", "down", "up", "key-down", "key-up"};
    static const char* const buttons[] = {"left", "right", "middle", "other"};
    std::string text = kinds[static_cast<int>(event.kind)];
    if (event.isMouse()) {
        if (event.kind != InputEventKind::MouseMove)
            text += std::string(" ") + buttons[static_cast<int>(event.button)];
        text += " " + std::to_string(event.x) + "," + std::to_string(event.y);
    } else {
        text += " vk" + std::to_string(event.vk);
    }
    // Input from a real user during the run gets this suffix, so it shows up as a mismatch in the
    // compared text.
    return text + (event.injected ? "" : " (not injected)");
}

class Win32InputCaptureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One push to each vector per event keeps them in step: m_seen[i] describes m_events[i].
        ASSERT_TRUE(m_capture.install([this](const InputEvent& event) {
            m_events.push_back(event);
            m_seen.push_back(describe(event));
        })) << m_capture.failure();
    }

    // Waits until the capture has delivered `count` events in all.
    bool waitForEvents(size_t count)
    {
        // The count runs from the start of the test, not from the last call. Surplus events also
        // end the wait; comparing seen() is what exposes them.
        return test::pumpUntil([&] { return m_events.size() >= count; });
    }

    std::string seen() const
    {
        std::string text;
        for (const std::string& line : m_seen)
            text += line + "\n";
        return text;
    }

    Win32InputCapture m_capture;
    Win32InputInjector m_injector;
    MonotonicClock m_clock;
    std::vector<InputEvent> m_events;
    std::vector<std::string> m_seen;
};

TEST_F(Win32InputCaptureTest, SeesInjectedMovesClicksAndKeysWithTheirPositionsAndCodes)
{
    const int64_t before = m_clock.nowMs();
    m_injector.moveCursor(120, 230);
    m_injector.mouseButton(MouseButton::Left, true);
    m_injector.mouseButton(MouseButton::Left, false);
    m_injector.moveCursor(400, 300);
    m_injector.mouseButton(MouseButton::Right, true);
    m_injector.mouseButton(MouseButton::Right, false);
    m_injector.mouseButton(MouseButton::Middle, true);
    m_injector.mouseButton(MouseButton::Middle, false);
    ASSERT_TRUE(m_injector.key('A', true));
    ASSERT_TRUE(m_injector.key('A', false));
    ASSERT_TRUE(m_injector.key(VK_RIGHT, true)); // an extended key
    ASSERT_TRUE(m_injector.key(VK_RIGHT, false));
    ASSERT_TRUE(m_injector.key(VK_LSHIFT, true));
    ASSERT_TRUE(m_injector.key(VK_LSHIFT, false));
    const int64_t after = m_clock.nowMs();

    // 2 moves, 6 button events and 6 key events make 14.
    ASSERT_TRUE(waitForEvents(14)) << seen();
    // Button events carry the position of the move before them. VK_RIGHT is 39 and VK_LSHIFT is
    // 160, so the left shift must not arrive as the general VK_SHIFT, 16.
    EXPECT_EQ(seen(), "move 120,230\n"
                      "down left 120,230\n"
                      "up left 120,230\n"
                      "move 400,300\n"
                      "down right 400,300\n"
                      "up right 400,300\n"
                      "down middle 400,300\n"
                      "up middle 400,300\n"
                      "key-down vk65\n"
                      "key-up vk65\n"
                      "key-down vk39\n"
                      "key-up vk39\n"
                      "key-down vk160\n"
                      "key-up vk160\n");
    // Times come from the events, in order, inside the span they were injected in (the
    // hook's tick count may be up to one coarse tick behind the clock).
    constexpr int64_t kTickSlackMs = 20;
    for (size_t i = 0; i < m_events.size(); ++i) {
        EXPECT_GE(m_events[i].timeMs, before - kTickSlackMs) << m_seen[i];
        EXPECT_LE(m_events[i].timeMs, after + kTickSlackMs) << m_seen[i];
        // Equal times pass, since several events can fall within one tick.
        if (i > 0) {
            EXPECT_GE(m_events[i].timeMs, m_events[i - 1].timeMs) << m_seen[i];
        }
    }
}

TEST_F(Win32InputCaptureTest, InactiveCaptureDeliversNothingAndResumesWithoutLoss)
{
    // The B events must be dropped, not held back: if they came after reactivation, they would
    // satisfy the wait for two events and the text would differ from C's (67).
    m_capture.setActive(false);
    m_injector.key('B', true);
    m_injector.key('B', false);
    m_capture.setActive(true);
    m_injector.key('C', true);
    m_injector.key('C', false);
    ASSERT_TRUE(waitForEvents(2)) << seen();
    EXPECT_EQ(seen(), "key-down vk67\nkey-up vk67\n");
}

TEST_F(Win32InputCaptureTest, RemovedCaptureDeliversNothingMore)
{
    m_injector.key('D', true);
    m_capture.remove();
    EXPECT_FALSE(m_capture.isInstalled());
    // Sent although nobody listens, so that D is not left down for whatever runs next.
    m_injector.key('D', false);
    // Whatever was queued before the removal is dropped with it; a fresh install sees anew.
    test::pumpUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(seen(), "");

    // Nothing was recorded before this point, so the wait for two events below counts E's alone.
    ASSERT_TRUE(m_capture.install([this](const InputEvent& event) {
        m_seen.push_back(describe(event));
        m_events.push_back(event);
    }));
    m_injector.key('E', true);
    m_injector.key('E', false);
    ASSERT_TRUE(waitForEvents(2)) << seen();
    EXPECT_EQ(seen(), "key-down vk69\nkey-up vk69\n");
}

} // namespace
} // namespace vorlen
