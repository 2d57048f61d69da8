#include "RecorderFixture.h"
#include "messages/MessageText.h"

using namespace vorlen;

namespace {

using MonitorTest = RecorderFixture;
using Rows = std::vector<std::string>;

TEST_F(MonitorTest, HotkeyStartAndStopWithoutInputGiveTwoTimedRows)
{
    startAt(1000, 30, 40);
    EXPECT_TRUE(monitor.isMonitoring());
    EXPECT_FALSE(state.mouseList.isEnabled());
    EXPECT_FALSE(state.keyboardList.isEnabled());
    const ButtonState monitoring = state.run.button(Button::Monitor);
    EXPECT_EQ(runButtonCaption(Button::Monitor, monitoring.running), "停止(F1)");
    EXPECT_TRUE(monitoring.down);
    EXPECT_FALSE(state.run.button(Button::Demo).enabled);
    EXPECT_FALSE(state.run.button(Button::Loop).enabled);
    EXPECT_TRUE(state.run.busy());
    EXPECT_EQ(state.window.indicatorText(), "开始监控...");
    EXPECT_EQ(mouseRows(), (Rows{"...|鼠标静止|30|40|-1"}));
    EXPECT_EQ(keyboardRows(), (Rows{"...|键盘空闲|||0"}));

    stopAt(1750);
    EXPECT_FALSE(monitor.isMonitoring());
    EXPECT_EQ(mouseRows(), (Rows{"750|鼠标静止|30|40|-1"}));
    EXPECT_EQ(keyboardRows(), (Rows{"750|键盘空闲|||0"}));
    const ButtonState idle = state.run.button(Button::Monitor);
    EXPECT_EQ(runButtonCaption(Button::Monitor, idle.running), "监视(F1)");
    EXPECT_FALSE(idle.down);
    EXPECT_TRUE(state.run.button(Button::Demo).enabled);
    EXPECT_TRUE(state.mouseList.isEnabled());
    EXPECT_FALSE(state.run.busy());
    EXPECT_EQ(state.window.indicatorText(), "已停止监控");
    EXPECT_TRUE(state.mouseCaptureOff.load());
    EXPECT_TRUE(state.keyboardCaptureOff.load());

    const auto log = logLines();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_TRUE(log[0].starts_with("开始监视 ")) << log[0];
    EXPECT_TRUE(log[1].starts_with("已停止监视 ")) << log[1];
    EXPECT_EQ(messageTextUtf8(state.window.statusField(0)), "已捕获放行：2");
}

TEST_F(MonitorTest, ButtonPathLogsRecordingAndLeavesTheListsEnabled)
{
    clock.set(1000);
    monitor.toggleFromButton();
    EXPECT_EQ(logLines(), (std::vector<std::string>{"录制中"}));
    EXPECT_TRUE(state.mouseList.isEnabled());
    EXPECT_EQ(state.run.caption(Button::Monitor), "停止(F1)");
    EXPECT_TRUE(state.run.button(Button::Monitor).down);
    clock.set(1200);
    monitor.toggleFromButton();
    EXPECT_FALSE(monitor.isMonitoring());
    EXPECT_EQ(state.run.caption(Button::Monitor), "监视(F1)");
    EXPECT_FALSE(state.run.button(Button::Monitor).down);
    EXPECT_EQ(mouseRows(), (Rows{"200|鼠标静止|0|0|-1"}));
}

// Start by one path and stop by the other: caption and up/down state flip together.
TEST_F(MonitorTest, ButtonAndHotkeyPathsMix)
{
    const std::vector<std::pair<bool, bool>> paths = {{true, false}, {false, true}};
    for (const auto& [startByButton, stopByButton] : paths) {
        clock.advance(100);
        startByButton ? monitor.toggleFromButton() : monitor.toggleFromHotkey();
        EXPECT_TRUE(monitor.isMonitoring());
        EXPECT_EQ(state.run.caption(Button::Monitor), "停止(F1)");
        EXPECT_TRUE(state.run.button(Button::Monitor).down);
        clock.advance(100);
        stopByButton ? monitor.toggleFromButton() : monitor.toggleFromHotkey();
        EXPECT_FALSE(monitor.isMonitoring());
        EXPECT_EQ(state.run.caption(Button::Monitor), "监视(F1)");
        EXPECT_FALSE(state.run.button(Button::Monitor).down);
    }
}

TEST_F(MonitorTest, DisabledButtonIgnoresHotkeyAndClick)
{
    state.run.apply(RunCommand::Demo); // a playback runs
    state.run.setListsEnabled(true);
    monitor.toggleFromHotkey();
    monitor.toggleFromButton();
    EXPECT_FALSE(monitor.isMonitoring());
    EXPECT_EQ(state.mouseList.rowCount(), 0);
    EXPECT_TRUE(state.mouseList.isEnabled());
    EXPECT_TRUE(logLines().empty());
}

TEST_F(MonitorTest, EventsBeforeTheStartAndAfterTheStopAreIgnored)
{
    press(900, MouseButton::Left, 1, 1);
    keyDown(900, 65);
    startAt(1000);
    stopAt(1100);
    move(1200, 5, 5);
    keyUp(1200, 65);
    EXPECT_EQ(state.mouseList.rowCount(), 1);
    EXPECT_EQ(state.keyboardList.rowCount(), 1);
    EXPECT_FALSE(timer.isRunning());
}

TEST_F(MonitorTest, WithoutStillRowsTheReleaseRowHoldsTheTimeToTheStop)
{
    setFlag(0, false); // no still rows: the release row is the last one
    startAt(1000);
    press(1100, MouseButton::Left, 1, 1);
    release(1200, MouseButton::Left, 1, 1);
    keyDown(1300, 65);
    keyUp(1400, 65);
    keyDown(1500, 66);
    stopAt(1800);
    EXPECT_EQ(mouseRows(),
              (Rows{"100|鼠标静止|0|0|-1", "100|鼠标左键按下|1|1|0", "600|鼠标左键放开|1|1|0"}));
    EXPECT_EQ(keyboardRows().back(), "300|按下B键|1|66|2");
}

TEST_F(MonitorTest, SecondRecordingIsAppendedAfterTheOldRows)
{
    startAt(1000);
    press(1100, MouseButton::Left, 1, 1);
    release(1200, MouseButton::Left, 1, 1);
    stopAt(1300);
    startAt(2000, 7, 7);
    stopAt(2500);
    const Rows mouse = mouseRows();
    const Rows keyboard = keyboardRows();
    ASSERT_EQ(mouse.size(), 5u);
    EXPECT_EQ(mouse[4], "500|鼠标静止|7|7|0");
    EXPECT_EQ(state.mouseList.text(4, ColSequence), "5");
    EXPECT_EQ(keyboard[1], "500|键盘空闲|||4");
    EXPECT_EQ(state.keyboardList.text(1, ColSequence), "2");
}

TEST_F(MonitorTest, UnnamedKeysAreLoggedOncePerRecording)
{
    capture.unmapped = 3; // before the recording: not counted
    startAt(1000);
    capture.unmapped = 2;
    stopAt(1100);
    startAt(2000);
    stopAt(2100);
    const auto log = logLines();
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[2], "未录制的无键码按键: 2");
    EXPECT_TRUE(log[3].starts_with("开始监视 "));
    EXPECT_TRUE(log[4].starts_with("已停止监视 "));
}

TEST_F(MonitorTest, LogAndStatusComeInTheOrderOfTheStop)
{
    startAt(1000);
    view.clear();
    stopAt(1100);
    std::vector<std::string> kinds;
    for (const auto& call : view.calls())
        kinds.push_back(call.substr(0, call.find(' ')));
    // "停止监控" changes the controls, then the log line, then "空闲" changes them again.
    ASSERT_GE(kinds.size(), 3u);
    EXPECT_EQ(kinds.front(), "controls");
    EXPECT_EQ(kinds[kinds.size() - 2], "log");
    EXPECT_EQ(kinds.back(), "controls");
}

} // namespace
