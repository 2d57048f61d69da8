/*
 * Checks that the lab and the capture overlay work when joined to the rest of the program. The
 * first test opens the lab from the main window, generates a policy, closes the lab and puts the
 * policy into list rows, so the policy has to live in the application and not in the lab. The
 * others run a CaptureWindow over a synthetic screen image: runOverlay starts its event loop,
 * sends input from inside it and returns the bytes that exec hands back. Only finishing yields a
 * picture; saving, Escape and an early right click return nothing.
 */
#include "app/ListColumns.h"
#include "app/RowFormat.h"
#include "chrome/ScreenPixels.h"
#include "chrome/ToolWindowRegistry.h"
#include "editor/ListContextMenu.h"
#include "editor/ListEditor.h"
#include "gui/GuiFixture.h"
#include "lab/CaptureWindow.h"
#include "lab/LabWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace vorlen;

namespace {

using LabWiringTest = GuiFixture;

// Fills duration, time and operation with fixed values, so a test can tell a row that took a
// policy from one left alone: an untouched row still has 100 as its duration.
void addRow(EventTable& table, const std::string& operation)
{
    table.appendRow([&](int, EventTable::Row& cells) {
        cells[ColDuration] = "100";
        cells[ColOccurredAt] = "1:2:3";
        cells[ColOperation] = operation;
    });
}

TEST_F(LabWiringTest, OneLabAtTheMainWindowsRightAndItsPolicyOutlivesIt)
{
    start();
    // A desktop wide enough for the lab beside the window (the test screen is small).
    app->toolWindows().setAreaSource([] { return DockRect{0, 0, 4000, 3000}; });
    window().labButton()->click();
    LabWindow* lab = window().findChild<LabWindow*>();
    ASSERT_NE(lab, nullptr);
    EXPECT_TRUE(lab->isVisible());
    // Docked: its left edge one pixel inside the main window's right edge.
    EXPECT_TRUE(waitFor([&] {
        return lab->frameGeometry().left() == window().frameGeometry().right();
    })) << lab->frameGeometry().left()
        << " against " << window().frameGeometry().right();
    // A second click must find the open lab again instead of creating another.
    window().labButton()->click();
    EXPECT_EQ(window().findChildren<LabWindow*>().size(), 1);

    lab->control<QLineEdit>("picturePath")->setText(QStringLiteral("/p.bmp"));
    lab->control<QLineEdit>("policyName")->setText(QStringLiteral("wait"));
    lab->generatePolicy();
    lab->close();
    // Closing deletes the lab from the event loop, a little later, so the test has to wait. From
    // here on the old pointer must not be used; it is fetched anew further down.
    EXPECT_TRUE(waitFor([&] { return window().findChildren<LabWindow*>().isEmpty(); }));
    EXPECT_EQ(app->currentPolicy().name, "PS/wait");

    addRow(state.mouseList, "鼠标左键按下");
    // A track row between the two ordinary ones, to show that the kind of operation decides
    // whether a policy is accepted.
    addRow(state.mouseList, std::string(operationName(MouseOperation::Track)));
    addRow(state.keyboardList, "A键按下");
    const std::string text = app->currentPolicy().text;
    const auto putInto = [&](ListKind list, int row) {
        state.list(list).setSelection(row);
        // Lets the selection change take effect before the menu entry acts on the selected row.
        settle();
        app->listEditor().contextMenu(list)->entry("putPolicyIntoRow")->trigger();
    };
    putInto(ListKind::Mouse, 0);
    putInto(ListKind::Mouse, 1);
    putInto(ListKind::Keyboard, 0);
    // Taking a policy overwrites the row: the name goes into the duration column, a dash into the
    // time, and the full text into the policy column.
    EXPECT_EQ(state.mouseList.row(0)[ColDuration], "PS/wait");
    EXPECT_EQ(state.mouseList.row(0)[ColOccurredAt], "-");
    EXPECT_EQ(state.mouseList.row(0)[ColPolicy], text);
    EXPECT_EQ(state.mouseList.row(1)[ColDuration], "100") << "a track row never takes it";
    EXPECT_EQ(state.keyboardList.row(0)[ColPolicy], text);

    window().labButton()->click();
    lab = window().findChild<LabWindow*>();
    ASSERT_NE(lab, nullptr);
    EXPECT_TRUE(lab->control<QLineEdit>("picturePath")->text().isEmpty())
        << "a new lab starts empty";
}

// Red and green repeat every 256 pixels; the blue product breaks that up. In row 1, columns 0 and
// 256 have the same red, but blue is 0 and 256 % 251 = 5. A crop taken from the wrong place
// therefore does not match.
QImage screen()
{
    QImage image(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 251));
    return image;
}

// Runs the overlay with `drive` sending its input once it shows; returns its result.
QByteArray runOverlay(CaptureWindow& overlay, const std::function<void()>& drive)
{
    QTimer::singleShot(0, &overlay, drive);
    // A fault that leaves the overlay open fails the test instead of hanging it.
    QTimer::singleShot(20000, &overlay, [&] {
        ADD_FAILURE() << "the overlay did not close";
        overlay.close();
    });
    return overlay.exec();
}

// Where the grab's top-left pixel lies on the desktop: (0, 0) on X11; a Windows virtual screen
// with a monitor left of and above the primary starts at negative positions.
class CaptureWindowOriginTest : public ::testing::TestWithParam<DesktopOrigin> {};

INSTANTIATE_TEST_SUITE_P(Origins, CaptureWindowOriginTest,
                         ::testing::Values(DesktopOrigin{0, 0}, DesktopOrigin{40, 30},
                                           DesktopOrigin{-200, -100}),
                         [](const ::testing::TestParamInfo<DesktopOrigin>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so a minus sign is spelled out: -200, -100 becomes
                             // AtMinus200xMinus100.
                             const auto name = [](int value) {
                                 return (value < 0 ? "Minus" : "") +
                                        std::to_string(std::abs(value));
                             };
                             return "At" + name(info.param.x) + "x" + name(info.param.y);
                         });

TEST_P(CaptureWindowOriginTest, DragThenDoubleClickGivesThoseExactPixelsAndTheClipboard)
{
    const QImage shot = screen();
    const DesktopOrigin origin = GetParam();
    CaptureWindow overlay(shot, nullptr, nullptr, origin);
    // The overlay lies over the grab: its corner at the grab's desktop origin, so a place in
    // the window is the grab pixel at the same place.
    EXPECT_EQ(physicalPoint(overlay, QPointF(0, 0)), QPoint(origin.x, origin.y));
    const QByteArray result = runOverlay(overlay, [&] {
        QTest::mouseMove(&overlay, QPoint(100, 80));
        QTest::mousePress(&overlay, Qt::LeftButton, {}, QPoint(100, 80));
        QTest::mouseMove(&overlay, QPoint(150, 120));
        QTest::mouseRelease(&overlay, Qt::LeftButton, {}, QPoint(150, 120));
        EXPECT_EQ(overlay.controller().selection().selection, (Edges{100, 80, 150, 120}));
        // The double click lands outside the selection and finishes all the same.
        QTest::mouseDClick(&overlay, Qt::LeftButton, {}, QPoint(300, 300));
    });
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(result, "BMP"));
    // Right and bottom are exclusive, so 100..150 by 80..120 is 50 by 40 pixels. Both sides are
    // brought to RGB32 because images of different formats compare as unequal.
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), shot.copy(100, 80, 50, 40));
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              shot.copy(100, 80, 50, 40));
}

TEST(CaptureWindowTest, SaveWritesTheChosenFormatOrResetsOnCancel)
{
    const QImage shot = screen();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut")); // no extension: kept as typed
    int asked = 0;
    CaptureWindow overlay(shot, [&](QWidget*, const QString& name, PictureFormat& format) {
        EXPECT_TRUE(name.startsWith(QStringLiteral("截图")));
        EXPECT_EQ(name.size(), 2 + 14);
        format = PictureFormat::Png;
        // The first request is answered with an empty path, which means cancelled, and the second
        // with the real one. As that path has no extension, the format set through the reference
        // is what decides the file type.
        return ++asked == 1 ? QString() : path;
    });
    // Works from an overlay without a selection, so the second call depends on the cancelled save
    // having reset it. The selection is 30 by 20. Its bar would start left of the screen, 40 -
    // 329, so it begins at 5, and the save button is hit at x 185.
    const auto selectAndSave = [&] {
        QTest::mousePress(&overlay, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(&overlay, QPoint(40, 30));
        QTest::mouseRelease(&overlay, Qt::LeftButton, {}, QPoint(40, 30));
        const Edges bar = overlay.controller().selection().toolbarRect;
        const QPoint save(bar.left + 180, bar.top + 12);
        QTest::mouseMove(&overlay, save);
        QTest::mousePress(&overlay, Qt::LeftButton, {}, save);
        QTest::mouseRelease(&overlay, Qt::LeftButton, {}, save);
    };
    const QByteArray result = runOverlay(overlay, [&] {
        selectAndSave();
        EXPECT_FALSE(overlay.controller().selection().selected) << "cancel resets";
        EXPECT_TRUE(overlay.isVisible());
        // This time the path is given, and the successful save closes the overlay, which lets exec
        // return.
        selectAndSave();
    });
    EXPECT_TRUE(result.isEmpty()) << "only Finish fills the capture";
    QImage saved;
    ASSERT_TRUE(saved.load(path, "PNG"));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), shot.copy(10, 10, 30, 20));
}

TEST(CaptureWindowTest, EscapeAndARightClickBeforeASelectionClose)
{
    // No save callback is passed, as neither way of closing asks for a file name.
    CaptureWindow first(screen(), nullptr);
    EXPECT_TRUE(runOverlay(first, [&] { QTest::keyClick(&first, Qt::Key_Escape); }).isEmpty());
    CaptureWindow second(screen(), nullptr);
    EXPECT_TRUE(runOverlay(second, [&] {
                    // The click is a press and a release; it is the release of the right button
                    // that closes when nothing is selected yet.
                    QTest::mouseClick(&second, Qt::RightButton, {}, QPoint(5, 5));
                }).isEmpty());
    EXPECT_FALSE(second.isVisible());
}

} // namespace
