/*
 * Drives the delay window through its own widgets and checks where the result lands: the shared
 * application state, the settings store and the window's signal. Each window is built after the
 * state is set, because the tests look at what it shows from the start. One test writes text
 * straight to the store and loads it into a second state, to cover values that did not come from
 * the window.
 */
#include "playback/ui/DelayMethodWindow.h"
#include "app/AppState.h"
#include "app/SettingsApplier.h"
#include "app/SettingsStore.h"
#include "chrome/ToolWindowBackground.h"
#include "platform/fake/FakeClock.h"

#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorlen;

namespace {

// Members are built in this order and destroyed in reverse: settings needs the directory's path,
// and state takes both clock and settings.
struct DelayMethodWindowTest : ::testing::Test {
    QTemporaryDir dir;
    FakeClock clock;
    SettingsStore settings{dir.path().toStdString()};
    AppState state{clock, settings};
};

TEST_F(DelayMethodWindowTest, LayoutAndTheButtonShownForEachStoredMode)
{
    struct Case {
        int mode;
        bool systemShown;
    };
    // A hand-written mode 2 sleeps like the system delay but shows the program delay.
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        state.delayMode = static_cast<DelayMode>(c.mode);
        DelayMethodWindow window(state);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("延时方式"));
        EXPECT_EQ(window.size(), QSize(219, 112)) << "the speed and the loop's passes below";
        EXPECT_EQ(window.systemDelayButton()->text(), QStringLiteral("系统延时(占用资源占用CPU)"));
        EXPECT_EQ(window.programDelayButton()->text(),
                  QStringLiteral("程序延时(不占用资源占用CPU)"));
        EXPECT_EQ(window.systemDelayButton()->geometry(), QRect(16, 8, 184, 16));
        EXPECT_EQ(window.programDelayButton()->geometry(), QRect(16, 32, 184, 16));
        EXPECT_EQ(window.systemDelayButton()->isChecked(), c.systemShown) << "mode " << c.mode;
        EXPECT_EQ(window.programDelayButton()->isChecked(), !c.systemShown) << "mode " << c.mode;
    }
}

TEST_F(DelayMethodWindowTest, AClickSetsTheModeAndSavesItAtOnce)
{
    state.delayMode = DelayMode::Program;
    DelayMethodWindow window(state);
    window.systemDelayButton()->click();
    EXPECT_EQ(state.delayMode.load(), DelayMode::System);
    // The store is read right after the click, with no close or apply step between, so the save
    // has to happen within the click.
    EXPECT_EQ(settings.load("way"), "1");
    window.programDelayButton()->click();
    EXPECT_EQ(state.delayMode.load(), DelayMode::Program);
    EXPECT_EQ(settings.load("way"), "0");
}

TEST_F(DelayMethodWindowTest, SpeedAndLoopPassesShowTheStoredValuesAndSaveChanges)
{
    state.playSpeed = 2.5;
    state.loopPasses = 3;
    DelayMethodWindow window(state);
    int changes = 0;
    QObject::connect(&window, &DelayMethodWindow::playChoicesChanged, [&] { ++changes; });
    EXPECT_EQ(window.speedBox()->value(), 2.5);
    EXPECT_EQ(window.loopPassesBox()->value(), 3);
    EXPECT_FALSE(settings.has("speed")) << "showing a value writes nothing";

    // Out-of-range input is pulled to the nearest limit, and the limit is what gets stored: 0.05
    // becomes 0.1 and 12 becomes 10.
    window.speedBox()->setValue(0.05);
    EXPECT_EQ(state.playSpeed.load(), 0.1) << "no slower than --speed allows";
    EXPECT_EQ(settings.load("speed"), "0.1");
    window.speedBox()->setValue(12);
    EXPECT_EQ(settings.load("speed"), "10");
    window.loopPassesBox()->setValue(0);
    EXPECT_EQ(state.loopPasses.load(), 0);
    EXPECT_EQ(settings.load("loop-count"), "0");
    EXPECT_EQ(window.loopPassesBox()->text(), QStringLiteral("不限"));
    // One signal for each setValue above: two for the speed and one for the passes.
    EXPECT_EQ(changes, 3);

    ASSERT_TRUE(settings.save("speed", "fast"));
    ASSERT_TRUE(settings.save("loop-count", "-4"));
    AppState restarted{clock, settings};
    loadSettings(restarted);
    EXPECT_EQ(restarted.playSpeed.load(), 1.0) << "what --speed refuses plays at the recorded pace";
    EXPECT_EQ(restarted.loopPasses.load(), 0);
}

TEST_F(DelayMethodWindowTest, BackgroundFollowsTheSkinIndex)
{
    state.menu.skin = 1;
    DelayMethodWindow light(state);
    EXPECT_TRUE(light.autoFillBackground());
    EXPECT_EQ(light.palette().color(QPalette::Window), QColor(251, 251, 251));
    state.menu.skin = 0;
    DelayMethodWindow plain(state);
    EXPECT_FALSE(plain.autoFillBackground());
    // The light window was built with skin 1 and is not rebuilt; this call alone must bring its
    // colour back to that of a window that never had the background.
    setToolWindowBackground(&light, false);
    EXPECT_EQ(light.palette().color(QPalette::Window), plain.palette().color(QPalette::Window));
}

} // namespace
