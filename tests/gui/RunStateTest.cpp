/*
 * Applies run commands to the shared state and checks that the buttons, the lists and the
 * indicator window follow. The indicator is the counterpart of the main window, showing the run's
 * text while that window is hidden, so several tests change the run state and the window's
 * visibility in different orders. Widgets are read after settle(), when pending events have run.
 * The last test works on the bare window state with two threads.
 */
#include "GuiFixture.h"
#include "app/AppState.h"
#include "chrome/IndicatorWindow.h"

#include <QPushButton>

#include <atomic>
#include <thread>

using namespace vorlen;

namespace {

// One step of the command table and what it must leave behind. enabled[] goes by button index:
// monitor, demonstration, loop demonstration.
struct Expected {
    RunCommand command;
    const char* indicator; // after the command
    bool busy;
    bool enabled[3];
};

using RunStateTest = GuiFixture;

TEST_F(RunStateTest, CommandTable)
{
    start();
    // The rows run in order on one state, so each depends on the one before. Idle after
    // StopMonitor keeps "已停止监控", while Idle straight after LoopDemo gives "空闲中...". During a run
    // just the button that began it stays enabled.
    const Expected table[] = {
        {RunCommand::Monitor, "开始监控...", true, {true, false, false}},
        {RunCommand::StopMonitor, "已停止监控", false, {true, true, true}},
        {RunCommand::Idle, "已停止监控", false, {true, true, true}},
        {RunCommand::Demo, "开始演示...", true, {false, true, false}},
        {RunCommand::Interrupt, "中断演示!", false, {true, true, true}},
        {RunCommand::Idle, "中断演示!", false, {true, true, true}},
        {RunCommand::LoopDemo, "开始演示...", true, {false, false, true}},
        // A playback that ends by itself: the indicator no longer says it plays.
        {RunCommand::Idle, "空闲中...", false, {true, true, true}},
        {RunCommand::Monitor, "开始监控...", true, {true, false, false}},
    };
    for (size_t step = 0; step < std::size(table); ++step) {
        const Expected& row = table[step];
        state.run.apply(row.command);
        settle();
        EXPECT_EQ(app->indicator().text(), QString::fromUtf8(row.indicator)) << "step " << step;
        EXPECT_EQ(state.run.busy(), row.busy) << "step " << step;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(window().runButton(i)->isEnabled(), row.enabled[i])
                << "step " << step << " button " << i;
    }
}

TEST_F(RunStateTest, IdleRestoresCaptionsButtonsAndLists)
{
    start();
    state.run.apply(RunCommand::LoopDemo);
    // The lists are switched off by a call of their own, so the single Idle below has both the
    // buttons and the lists to bring back.
    state.run.setListsEnabled(false);
    state.run.apply(RunCommand::Idle);
    settle();
    const char* captions[] = {"监视(F1)", "演示(F2)", "循环演示(F3)"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(window().runButton(i)->text(), QString::fromUtf8(captions[i]));
        EXPECT_TRUE(window().runButton(i)->isEnabled());
        EXPECT_FALSE(window().runButton(i)->isChecked());
    }
    EXPECT_TRUE(state.mouseList.isEnabled());
    EXPECT_TRUE(state.keyboardList.isEnabled());
}

TEST_F(RunStateTest, IndicatorShowsOnlyWhileTheMainWindowIsHidden)
{
    start();
    app->toggleShowHide();
    state.run.apply(RunCommand::Monitor);
    settle();
    EXPECT_TRUE(app->indicator().isVisible());
    EXPECT_EQ(app->indicator().text(), QStringLiteral("开始监控..."));
    // The window is back before the recording stops: the new text must not bring the indicator up
    // again.
    app->toggleShowHide();
    state.run.apply(RunCommand::StopMonitor);
    settle();
    EXPECT_FALSE(app->indicator().isVisible());
}

TEST_F(RunStateTest, IndicatorStaysHiddenAfterAStartWhileHiddenAndAShow)
{
    start();
    app->toggleShowHide();
    state.run.apply(RunCommand::Demo);
    settle();
    ASSERT_TRUE(app->indicator().isVisible());
    // Unlike the test above, the window comes back while the run is still going on.
    app->toggleShowHide();
    settle();
    EXPECT_FALSE(app->indicator().isVisible());
    // Any later change of the controls redraws the indicator from the state.
    state.run.apply(RunCommand::Idle);
    settle();
    EXPECT_FALSE(app->indicator().isVisible());
    // The stored state is checked as well as the widget, because a wrong value there would show at
    // the next redraw.
    EXPECT_FALSE(state.window.indicatorVisible());
    EXPECT_EQ(app->indicator().text(), QStringLiteral("空闲中..."));
}

TEST(MainWindowStateTest, IndicatorVisibilityFollowsTheMainWindowFromAnyThread)
{
    MainWindowState window;
    std::atomic<bool> stop{false};
    // Writes texts without pause while the other thread flips the visibility, so that a text set
    // from an outdated view of the main window could leave the indicator visible.
    std::thread texts([&] {
        while (!stop.load())
            window.showIndicatorText("开始演示...");
    });
    // 2000 is even, so the last call passes true.
    for (int i = 1; i <= 2000; ++i) // ends visible
        window.setMainWindowVisible(i % 2 == 0);
    stop = true;
    // Joined before the checks, so that no late text can change the state under them.
    texts.join();
    EXPECT_TRUE(window.mainWindowVisible());
    EXPECT_FALSE(window.indicatorVisible());
    // No text is set any more: hiding the main window is enough to bring the indicator up.
    window.setMainWindowVisible(false);
    EXPECT_TRUE(window.indicatorVisible());
}

} // namespace
