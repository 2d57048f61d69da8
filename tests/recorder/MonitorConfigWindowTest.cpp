#include "recorder/ui/MonitorConfigWindow.h"
#include "app/AppState.h"
#include "app/SettingsApplier.h"
#include "app/SettingsStore.h"
#include "platform/fake/FakeClock.h"

#include <QCheckBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorlen;

namespace {

struct MonitorConfigWindowTest : ::testing::Test {
    QTemporaryDir dir;
    FakeClock clock;
    SettingsStore settings{dir.path().toStdString()};
    AppState state{clock, settings};
};

TEST_F(MonitorConfigWindowTest, NineBoxesPlacedAndNamedAsDesigned)
{
    struct Expected {
        const char* name;
        const char* caption;
        QRect geometry;
    };
    const std::vector<Expected> expected = {
        {"选择框1", "鼠标静止", {8, 8, 72, 16}},
        {"选择框2", "鼠标移动轨迹", {112, 8, 96, 16}},
        {"选择框3", "鼠标左键按下", {8, 32, 96, 16}},
        {"选择框4", "鼠标左键放开", {112, 32, 96, 16}},
        {"选择框6", "鼠标右键按下", {8, 56, 96, 16}},
        {"选择框5", "鼠标右键放开", {112, 56, 96, 16}},
        {"选择框8", "鼠标中键按下", {8, 80, 96, 16}},
        {"选择框7", "鼠标中键放开", {112, 80, 96, 16}},
        {"选择框9", "键盘监视", {8, 104, 72, 16}},
    };
    MonitorConfigWindow window(state);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("监视配置"));
    EXPECT_EQ(window.size(), QSize(219, 160));
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(window.findChildren<QCheckBox*>().size(), 9);
    for (int i = 0; i < 9; ++i) {
        QCheckBox* box = window.findChild<QCheckBox*>(QString::fromUtf8(expected[i].name));
        ASSERT_NE(box, nullptr) << expected[i].name;
        EXPECT_EQ(box, window.box(i));
        EXPECT_EQ(box->text(), QString::fromUtf8(expected[i].caption));
        EXPECT_EQ(box->geometry(), expected[i].geometry) << expected[i].name;
    }
}

TEST_F(MonitorConfigWindowTest, BoxesStartFromTheFlagsAndEachClickIsAppliedAndSaved)
{
    state.monitorFlags[1] = true;
    state.monitorFlags[8] = true;
    MonitorConfigWindow window(state);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(window.box(i)->isChecked(), i == 1 || i == 8) << i;

    window.box(4)->click(); // "鼠标右键按下"
    EXPECT_TRUE(state.monitorFlags[4].load());
    EXPECT_EQ(settings.load("mouse-rp"), "√");
    window.box(8)->click(); // "键盘监视"
    EXPECT_FALSE(state.monitorFlags[8].load());
    EXPECT_EQ(settings.load("keyboard-all"), "×");

    // What was saved is what the next start-up reads.
    AppState restarted{clock, settings};
    loadSettings(restarted);
    EXPECT_TRUE(restarted.monitorFlags[4].load());
    EXPECT_FALSE(restarted.monitorFlags[8].load());
}

TEST_F(MonitorConfigWindowTest, LightSkinGivesTheLightGreyBackground)
{
    const QColor defaultColour = MonitorConfigWindow(state).palette().color(QPalette::Window);
    state.menu.skin = 1;
    MonitorConfigWindow skinned(state);
    EXPECT_EQ(skinned.palette().color(QPalette::Window), QColor(251, 251, 251));
    state.menu.skin = 0;
    EXPECT_EQ(MonitorConfigWindow(state).palette().color(QPalette::Window), defaultColour);
}

} // namespace
