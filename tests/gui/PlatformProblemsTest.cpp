/*
 * Starts the program on a desktop that holds hotkeys back or refuses the capture, and compares the
 * log, the status field and the run buttons with what the user should see. The trouble is set up
 * before start(), because start-up itself has to report it. The last test follows the capture
 * through recordings begun and ended by key and by button.
 */
#include "GuiFixture.h"
#include "editor/ReportListView.h"
#include "messages/MessageText.h"

#include <QPlainTextEdit>
#include <QPushButton>

using namespace vorlen;

namespace {

// What the window says and does when the desktop withholds a hotkey or the capture.
using PlatformProblemsTest = GuiFixture;

TEST_F(PlatformProblemsTest, HotkeysAnotherProgramHoldsAreNamedInTheLog)
{
    hotkeys().markTaken(113);
    hotkeys().markTaken(84, kModControl);
    start();
    // The whole log is compared, so both held keys must share one line and nothing else may be
    // logged.
    EXPECT_EQ(window().logBox()->toPlainText(),
              QStringLiteral("热键已被其他程序占用，在此无效：F2 Ctrl+T"));
    EXPECT_TRUE(hotkeys().isRegistered(112)) << "the other keys are still registered";
    EXPECT_TRUE(hotkeys().isRegistered(115));
}

TEST_F(PlatformProblemsTest, WithoutCaptureTheLogSaysSoAndF1ReportsInsteadOfRecording)
{
    capture().failWith("the X server has no RECORD extension");
    start();
    const QString unavailable = QStringLiteral("录制不可用：the X server has no RECORD extension");
    EXPECT_EQ(window().logBox()->toPlainText(), unavailable);

    ASSERT_TRUE(hotkeys().press(112));
    window().runButton(0)->click();
    settle();
    EXPECT_EQ(messageTextUtf8(state.window.statusField(0)), unavailable.toStdString());
    // One line comes from the start, one from F1 and one from the button: each attempt repeats the
    // reason.
    EXPECT_EQ(window().logBox()->toPlainText(),
              QStringList({unavailable, unavailable, unavailable}).join(QLatin1Char('\n')));
    EXPECT_EQ(window().runButton(0)->text(), QStringLiteral("监视(F1)"));
    EXPECT_FALSE(window().runButton(0)->isChecked());
    EXPECT_TRUE(window().runButton(1)->isEnabled()) << "nothing pretends to record";
    EXPECT_EQ(state.mouseList.rowCount(), 0);
    EXPECT_EQ(state.keyboardList.rowCount(), 0);
}

// Between recordings the capture is switched off, so an idle program costs nothing.
TEST_F(PlatformProblemsTest, CaptureIsOnOnlyWhileRecording)
{
    start();
    EXPECT_FALSE(capture().isActive());
    ASSERT_TRUE(hotkeys().press(112));
    EXPECT_TRUE(capture().isActive());
    ASSERT_TRUE(hotkeys().press(112));
    EXPECT_FALSE(capture().isActive());
    // The button works the same switch as F1: one click turns the capture on, the next turns it
    // off.
    window().runButton(0)->click();
    EXPECT_TRUE(capture().isActive());
    window().runButton(0)->click();
    EXPECT_FALSE(capture().isActive());
}

} // namespace
