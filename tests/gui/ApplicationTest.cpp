#include "GuiFixture.h"
#include "chrome/IndicatorWindow.h"
#include "editor/ReportListView.h"
#include "playback/ui/DelayMethodWindow.h"
#include "recorder/ui/MonitorConfigWindow.h"

#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace vorlen;

namespace {

using StartUpTest = GuiFixture;

TEST_F(StartUpTest, WindowHasItsTitleSizeAndControls)
{
    start();
    // "[*]" is where the unsaved-changes marker goes; it shows nothing without changes.
    EXPECT_EQ(window().windowTitle(), QStringLiteral("脚本模拟 - 纯前台 Vorlen 2017.7-8[*]"));
    EXPECT_FALSE(window().isWindowModified());
    EXPECT_EQ(window().width(), 467);
    EXPECT_EQ(window().height(), 422);
    struct Place {
        const char* name;
        QRect rect;
    };
    const Place places[] = {
        {"fileButton", {0, 0, 41, 24}},     {"settingsButton", {40, 0, 41, 24}},
        {"monitorButton", {80, 0, 62, 24}}, {"demoButton", {142, 0, 62, 24}},
        {"loopButton", {204, 0, 85, 24}},   {"showHideButton", {288, 0, 87, 24}},
        {"labButton", {400, 0, 61, 24}},    {"mouseList", {-1, 24, 232, 348}},
        {"subList", {-1, 24, 232, 348}},    {"keyboardList", {230, 24, 232, 216}},
        {"logBox", {233, 242, 226, 128}},
    };
    for (const Place& place : places) {
        auto* widget = window().findChild<QWidget*>(QString::fromUtf8(place.name));
        ASSERT_NE(widget, nullptr) << place.name;
        EXPECT_EQ(widget->geometry(), place.rect) << place.name;
    }
    EXPECT_FALSE(window().subList()->isVisible());
    EXPECT_TRUE(window().logBox()->toPlainText().isEmpty()) << "start-up clears the debug text";
    EXPECT_EQ(window().mouseList()->toolTip(), QStringLiteral("该数据未保存!"));
    EXPECT_EQ(window().mouseList()->model()->headerData(2, Qt::Horizontal),
              QStringLiteral("鼠标操作[↓]"));
    EXPECT_EQ(window().keyboardList()->model()->headerData(2, Qt::Horizontal),
              QStringLiteral("键盘操作[↓]"));
    EXPECT_EQ(window().mouseList()->columnWidth(0), 88);
    EXPECT_TRUE(window().mouseList()->isColumnHidden(1));
}

TEST_F(StartUpTest, HotkeysAreRegisteredInOrderAndCaptureIsInstalledSwitchedOff)
{
    start();
    const std::vector<std::pair<int, unsigned>> expected = {
        {112, 0}, {113, 0}, {114, 0}, {84, kModControl}, {115, 0}};
    EXPECT_EQ(hotkeys().registrationOrder(), expected);
    EXPECT_TRUE(capture().isInstalled());
    EXPECT_TRUE(state.mouseCaptureOff);
    EXPECT_TRUE(state.keyboardCaptureOff);
    EXPECT_EQ(state.screenWidth, platform->screen->screenWidth());
    EXPECT_EQ(app->indicator().pos(), QPoint(0, 0));
    EXPECT_FALSE(app->indicator().isVisible());
}

TEST_F(StartUpTest, ASecondInstanceStopsBeforeRegisteringAnything)
{
    static_cast<FakeSingleInstance&>(*platform->instance).setHeldElsewhere(true);
    app = std::make_unique<Application>(*platform, state);
    EXPECT_FALSE(app->startUp());
    EXPECT_TRUE(hotkeys().registrationOrder().empty());
    EXPECT_FALSE(capture().isInstalled());
}

TEST_F(StartUpTest, CtrlTUnregistersHotkeysAndRemovesCapture)
{
    start();
    ASSERT_TRUE(hotkeys().press(84, kModControl));
    EXPECT_FALSE(hotkeys().isRegistered(112));
    EXPECT_FALSE(capture().isInstalled());
}

TEST_F(StartUpTest, F4HidesTheWindowAndShowsTheIndicator)
{
    start();
    ASSERT_TRUE(hotkeys().press(115));
    settle();
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(app->indicator().isVisible());
    EXPECT_EQ(app->indicator().text(), QStringLiteral("空闲中..."));
    ASSERT_TRUE(hotkeys().press(115));
    settle();
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(app->indicator().isVisible());
}

TEST_F(StartUpTest, TheSettingsMenuOpensOnlyWhileNothingRecordsOrPlays)
{
    start();
    auto* menu = window().findChild<QMenu*>(QStringLiteral("settingsMenu"));
    ASSERT_NE(menu, nullptr);
    state.run.apply(RunCommand::Monitor);
    window().settingsButton()->click();
    settle();
    EXPECT_FALSE(menu->isVisible());
    state.run.apply(RunCommand::StopMonitor);
    state.run.apply(RunCommand::Demo);
    window().settingsButton()->click();
    settle();
    EXPECT_FALSE(menu->isVisible());
    state.run.apply(RunCommand::Idle);
    window().settingsButton()->click();
    settle();
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
}

TEST_F(StartUpTest, TimeSourceEntriesAreExclusiveAndSaved)
{
    start();
    auto* menu = window().findChild<QMenu*>(QStringLiteral("settingsMenu"));
    ASSERT_NE(menu, nullptr);
    auto find = [&](const char* id) { return menu->findChild<QAction*>(QLatin1String(id)); };
    QAction* tick = find("tickTime");
    QAction* system = find("systemTime");
    ASSERT_TRUE(tick && system);
    EXPECT_TRUE(system->isChecked());
    tick->trigger();
    EXPECT_TRUE(tick->isChecked());
    EXPECT_FALSE(system->isChecked());
    EXPECT_EQ(settings.load("windowsstartime"), "√");
    QAction* colour = find("colourMarking");
    colour->trigger();
    EXPECT_TRUE(colour->isChecked());
    EXPECT_EQ(settings.load("colour"), "√");
}

} // namespace

namespace {

struct WiringTest : GuiFixture {
    // "监视类型" and "延时方式" of the "设置" menu, as a user picks them.
    bool openBothToolWindowsFromTheMenu()
    {
        auto* menu = window().findChild<QMenu*>(QStringLiteral("settingsMenu"));
        if (!menu)
            return false;
        for (const char* id : {"monitorTypes", "delayMethod"})
            menu->findChild<QAction*>(QLatin1String(id))->trigger();
        settle();
        return true;
    }
};

TEST_F(WiringTest, F1RecordsCapturedEventsIntoTheListsAndF1AgainStops)
{
    settings.save("mouse-lp", "√");
    settings.save("mouse-lr", "√");
    start();
    ASSERT_TRUE(hotkeys().press(112));
    settle();
    EXPECT_EQ(window().runButton(0)->text(), QStringLiteral("停止(F1)"));
    EXPECT_FALSE(window().runButton(1)->isEnabled()) << "no playback while monitoring";
    InputEvent press;
    press.kind = InputEventKind::MouseDown;
    press.x = 100;
    press.y = 200;
    press.timeMs = platform->clock->nowMs();
    capture().deliver(press);
    InputEvent release = press;
    release.kind = InputEventKind::MouseUp;
    capture().deliver(release);
    ASSERT_TRUE(hotkeys().press(112));
    settle();
    EXPECT_EQ(window().runButton(0)->text(), QStringLiteral("监视(F1)"));
    bool sawPress = false;
    for (int row = 0; row < state.mouseList.rowCount(); ++row)
        if (state.mouseList.text(row, ColOperation) == "鼠标左键按下") {
            sawPress = true;
            EXPECT_EQ(state.mouseList.text(row, ColXData), "100");
            EXPECT_EQ(state.mouseList.text(row, ColYData), "200");
        }
    EXPECT_TRUE(sawPress);
    EXPECT_TRUE(waitFor([&] {
        return window().mouseList()->model()->rowCount() == state.mouseList.rowCount();
    })) << "the view mirrors the recorded rows";
}

TEST_F(WiringTest, SettingsEntriesOpenTheTwoToolWindows)
{
    start();
    ASSERT_TRUE(openBothToolWindowsFromTheMenu());
    EXPECT_TRUE(app->monitorConfigWindow().isVisible());
    EXPECT_TRUE(app->delayMethodWindow().isVisible());
    app->toggleShowHide();
    EXPECT_FALSE(app->monitorConfigWindow().isVisible())
        << "tool windows hide with the main window";
    EXPECT_FALSE(app->delayMethodWindow().isVisible());
}

TEST_F(WiringTest, F4KeepsAClosedToolWindowClosedAndTheMainWindowInPlace)
{
    start();
    window().move(220, 150);
    settle();
    ASSERT_TRUE(openBothToolWindowsFromTheMenu());
    const QRect mainFrame = window().frameGeometry();
    const QPoint delayCorner = app->delayMethodWindow().frameGeometry().topLeft();
    app->monitorConfigWindow().close();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(hotkeys().press(115));
        settle();
        EXPECT_FALSE(app->delayMethodWindow().isVisible());
        ASSERT_TRUE(hotkeys().press(115));
        settle();
        EXPECT_TRUE(app->delayMethodWindow().isVisible());
        EXPECT_FALSE(app->monitorConfigWindow().isVisible()) << "round " << round;
        EXPECT_EQ(window().frameGeometry(), mainFrame) << "round " << round;
        EXPECT_EQ(app->delayMethodWindow().frameGeometry().topLeft(), delayCorner);
    }
}

} // namespace

namespace {

using FirstStartTest = GuiFixture;

TEST_F(FirstStartTest, WithoutASettingsFileEveryKindIsRecorded)
{
    start();
    for (const auto& flag : state.monitorFlags)
        EXPECT_TRUE(flag);
}

TEST_F(FirstStartTest, F1WithNoKindTickedSaysWhereToTickThem)
{
    ASSERT_TRUE(settings.save("colour", "×")) << "a file that ticks no kind";
    start();
    const auto hints = [&] {
        return window().logBox()->toPlainText().count(QStringLiteral("设置 → 监视类型"));
    };
    ASSERT_TRUE(hotkeys().press(112));
    ASSERT_TRUE(hotkeys().press(112));
    settle();
    EXPECT_EQ(hints(), 1);
    state.monitorFlags[kKeyboardFlag] = true;
    ASSERT_TRUE(hotkeys().press(112));
    ASSERT_TRUE(hotkeys().press(112));
    settle();
    EXPECT_EQ(hints(), 1) << "one ticked kind is enough";
}

} // namespace
