#include "playback/ui/DelayMethodWindow.h"
#include "app/AppState.h"
#include "app/SettingsStore.h"
#include "chrome/ToolWindowBackground.h"
#include "platform/fake/FakeClock.h"

#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorlen;

namespace {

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
        EXPECT_EQ(window.size(), QSize(219, 90));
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
    EXPECT_EQ(settings.load("way"), "1");
    window.programDelayButton()->click();
    EXPECT_EQ(state.delayMode.load(), DelayMode::Program);
    EXPECT_EQ(settings.load("way"), "0");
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
    setToolWindowBackground(&light, false);
    EXPECT_EQ(light.palette().color(QPalette::Window), plain.palette().color(QPalette::Window));
}

} // namespace
