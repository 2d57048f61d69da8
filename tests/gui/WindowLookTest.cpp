/*
 * Checks how the windows look and where they stand: background colours after a skin change, the
 * main window's title, icon and size, and its position after a restart. Colours are read from a
 * rendered image of the window, so the tests see what is drawn and not what was set. The position
 * travels from one run to the next through `settings`, which outlives app.
 */
#include "GuiFixture.h"
#include "chrome/ToolWindowRegistry.h"
#include "gui/FileMenu.h"
#include "gui/SettingsMenu.h"
#include "lab/LabWindow.h"
#include "playback/ui/DelayMethodWindow.h"

#include <QImage>

using namespace vorlen;

namespace {

struct WindowLookTest : GuiFixture {
    void SetUp() override { start(); }

    // Looks the menu up by its object name, on each call anew; null if the window has no such
    // child.
    SettingsMenu* settingsMenu()
    {
        return window().findChild<SettingsMenu*>(QStringLiteral("settingsMenu"));
    }
    void chooseSkin(const char* name)
    {
        QAction* entry = settingsMenu()->entry(name);
        ASSERT_NE(entry, nullptr) << name;
        // Triggering the entry takes the same path as a click on it, and settle() lets the
        // repainting happen before a colour is read.
        entry->trigger();
        settle();
    }
    // The colour drawn near the bottom left corner of the window, clear of its controls.
    static QColor background(QWidget* window)
    {
        // grab() renders the widget into a pixmap. The pixel is the third from the left and the
        // third from the bottom, at y = 97 in an image 100 pixels high.
        const QImage image = window->grab().toImage();
        return image.pixelColor(2, image.height() - 3);
    }
};

TEST_F(WindowLookTest, ASkinChangeRecoloursToolWindowsAlreadyOpen)
{
    DelayMethodWindow& delay = app->delayMethodWindow();
    // Both windows are open before the first skin is chosen, so each change has to reach existing
    // windows.
    app->toolWindows().open(&delay);
    LabWindow& lab = app->openLab();
    settle();
    const QColor light(251, 251, 251);
    struct Step {
        const char* skin;
        bool delayLight;
        bool labLight;
    };
    // The rose skin comes a second time after the blue one, to check the way back as well. With
    // clearSkin the two windows differ: the lab window is light and the delay window is not.
    for (const Step& step : {Step{"skinRose", true, true}, Step{"skinBlue", false, false},
                             Step{"skinRose", true, true}, Step{"clearSkin", false, true}}) {
        chooseSkin(step.skin);
        EXPECT_EQ(background(&delay) == light, step.delayLight)
            << step.skin << " " << background(&delay).name().toStdString();
        EXPECT_EQ(background(&lab) == light, step.labLight) << step.skin;
    }
}

TEST_F(WindowLookTest, TheTitleNamesTheScriptAndTheWindowHasAnIconAndAFixedSize)
{
    const QString program = QStringLiteral("脚本模拟 - 纯前台 Vorlen 2017.7-8");
    EXPECT_EQ(window().windowTitle().remove(QStringLiteral("[*]")), program);
    app->fileMenu().setFileChooser(
        [this](QWidget*, bool) { return dir.filePath(QStringLiteral("日常.qscr")); });
    app->fileMenu().saveScript();
    settle();
    // The title shows the file's name without its folder, in front of the program's name.
    EXPECT_EQ(window().windowTitle().remove(QStringLiteral("[*]")),
              QStringLiteral("日常.qscr - ") + program);
    app->fileMenu().closeScript();
    settle();
    EXPECT_EQ(window().windowTitle().remove(QStringLiteral("[*]")), program);

    EXPECT_FALSE(window().windowIcon().isNull());
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window().minimumSize(), QSize(467, 422));
    EXPECT_EQ(window().maximumSize(), QSize(467, 422));
}

TEST_F(WindowLookTest, TheWindowComesBackWhereItWasUnlessThatIsOffEveryScreen)
{
    window().move(60, 40);
    settle();
    // The actual place is read back after settling, since the desktop may not put the window at
    // exactly 60, 40.
    const QPoint place = window().frameGeometry().topLeft();
    // The exit stores the place, so it has to come before app is destroyed and the next start
    // reads the settings.
    app->exitProgram(true);
    app.reset();
    start();
    EXPECT_EQ(window().frameGeometry().topLeft(), place);

    settings.save("windowx", "-5000");
    app->exitProgram(true); // saves its place again: put the far one back after it
    settings.save("windowx", "-5000");
    app.reset();
    start();
    // No exact place is demanded, just a left edge that is not negative, as it would be at -5000.
    EXPECT_GE(window().frameGeometry().left(), 0) << "a place on no screen is not taken";
}

} // namespace
