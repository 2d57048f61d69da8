/*
 * Exercises LabWindow as a real, shown widget while the outside world is replaced by callbacks.
 * LabFixture hands the window a LabServices whose answers come from the fixture's own members, so
 * a test sets a member, calls or clicks something, and then reads the controls, the shared
 * CurrentPolicy or the recorded errors and statuses. Text entered on a tab is composed into the
 * policy box, and a successful generation also stores it as the current policy. Pictures travel
 * from capture or clipboard into the thumbnail, the enlarged preview and the saved file.
 */
#include "lab/LabWindow.h"
#include "lab/core/PictureFiles.h"
#include "lab/core/PolicyComposer.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace vorlen;

namespace {

// Colours depend on the position, so swapped or shifted pixels show up. Products above 255 wrap,
// since qRgb keeps the low 8 bits: column 30 gives 270, stored as 14.
QImage pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 9, y * 13, 90));
    return image;
}

// A lab whose dialogs, overlay and main window are answers the test sets.
struct LabFixture : ::testing::Test {
    CurrentPolicy current;
    std::vector<QString> errors;
    std::vector<std::string> statuses;
    std::string log;
    QByteArray capture;
    QString savePath;
    std::unique_ptr<LabWindow> lab;

    void SetUp() override
    {
        LabServices services;
        services.captureScreen = [this] { return capture; };
        services.savePicture = [this] { return savePath; };
        services.openPicture = [] { return QStringLiteral("/pictures/chosen.bmp"); };
        services.openScript = [] { return QString(); };
        services.logText = [this] { return log; };
        services.reportStatus = [this](const std::string& text) { statuses.push_back(text); };
        services.showError = [this](const QString& text) { errors.push_back(text); };
        lab = std::make_unique<LabWindow>(current, std::move(services), 1);
        // The unique_ptr owns the window; if closing also deleted it, it would be freed twice.
        lab->setAttribute(Qt::WA_DeleteOnClose, false);
        // A widget counts as visible only when its window is shown, and the isVisible checks rely
        // on that.
        lab->show();
    }
    template <class T> T* control(const char* name) { return lab->control<T>(name); }
    QString policyBox() { return control<QPlainTextEdit>("policyBox")->toPlainText(); }
    void type(const char* field, const char* text)
    {
        control<QLineEdit>(field)->setText(QString::fromUtf8(text));
    }
    // QPushButton::click emits the signal at once, so results can be checked on the next line. It
    // does nothing on a disabled button.
    void click(const char* name) { control<QPushButton>(name)->click(); }
};

TEST_F(LabFixture, StartsOnThePictureTabWithItsTextsAndNoPolicy)
{
    EXPECT_EQ(lab->windowTitle(), QStringLiteral("实验室 - 策略延迟"));
    EXPECT_EQ(lab->size(), QSize(410, 205));
    EXPECT_EQ(control<QLabel>("policyNamePrefix")->text(), QStringLiteral("PS/"));
    EXPECT_TRUE(
        control<QLabel>("currentPolicyLink")->text().contains(QStringLiteral("当前无策略使用")));
    EXPECT_TRUE(control<QRadioButton>("waitToAppear")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("timeoutCheck")->isChecked());
    EXPECT_FALSE(control<QLabel>("enlargedPicture")->isVisible());
    EXPECT_EQ(control<QLabel>("enlargedPicture")->geometry(), QRect(280, -1, 128, 129));
    EXPECT_TRUE(control<QLabel>("previewLink")->isVisible());
}

TEST_F(LabFixture, TabChangesMovePrefixAndPreviewLink)
{
    lab->setTab(LabTab::Sync);
    EXPECT_EQ(control<QLabel>("policyNamePrefix")->text(), QStringLiteral("MK/"));
    // This tab has no prefix of its own, so what shows depends on the tab visited before it: MK/
    // here, coming from Sync.
    lab->setTab(LabTab::Timeout);
    EXPECT_EQ(control<QLabel>("policyNamePrefix")->text(), QStringLiteral("MK/")) << "kept";
    EXPECT_FALSE(control<QLabel>("previewLink")->isVisible());
    EXPECT_TRUE(control<QLineEdit>("syncScript")->isVisible());
    EXPECT_FALSE(control<QLineEdit>("picturePath")->isVisible());
    lab->setTab(LabTab::Picture);
    EXPECT_EQ(control<QLabel>("policyNamePrefix")->text(), QStringLiteral("PS/"));
    EXPECT_TRUE(control<QLabel>("previewLink")->isVisible());
}

TEST_F(LabFixture, GenerateKeepsThePolicyAndRecallShowsIt)
{
    type("picturePath", "/p.bmp");
    type("tolerance", "90");
    click("generatePolicy");
    ASSERT_EQ(errors.size(), 1u) << "no name";
    EXPECT_EQ(errors[0], QStringLiteral("策略或策略名为空，无法生成！"));
    // A failed generation still shows the composed text in the box; just the current policy stays
    // untouched.
    EXPECT_EQ(policyBox(), QStringLiteral("link2=\"\"link=\"/p.bmp\"waiting1()L-error90"));
    EXPECT_TRUE(current.text.empty());

    type("policyName", "abc");
    click("generatePolicy");
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(current.name, "PS/abc");
    EXPECT_EQ(current.text, "link2=\"\"link=\"/p.bmp\"waiting1()L-error90");
    EXPECT_TRUE(control<QLabel>("currentPolicyLink")->text().contains(QStringLiteral("abc")));

    type("policyName", "other");
    lab->setTab(LabTab::Sync);
    type("syncItem", "12");
    // The preview composes from the Sync tab now open and ignores the picture fields, which still
    // hold their text.
    lab->previewPolicy();
    EXPECT_EQ(policyBox(), QStringLiteral("waiting-mouse12"));
    EXPECT_EQ(current.name, "PS/abc") << "only a generation changes the current policy";
    lab->recallPolicy();
    EXPECT_EQ(policyBox(), QString::fromStdString(current.text));

    lab->setTab(LabTab::Timeout);
    // The name is still filled in, so this time it is the empty policy text that is refused, and
    // the box is emptied with it.
    click("generatePolicy");
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(policyBox().isEmpty());
}

TEST_F(LabFixture, TickingTimeoutHandlingReportsTheTipOnce)
{
    auto* box = control<QCheckBox>("timeoutCheck");
    // Clicks near the left side, where the indicator is. A check box reacts to its indicator and
    // label, which the middle of a wide widget can miss.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    ASSERT_TRUE(box->isChecked());
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0], LabWindow::timeoutTip().toStdString());
    // The log holds the tip with more text after it, so finding it there takes a search, not a
    // comparison of the whole log.
    log = statuses[0] + " 1:2:3";
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    // The first of these two clicks unticks the box and this one ticks it again, which would
    // report a second time without the look into the log.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    EXPECT_EQ(statuses.size(), 1u) << "unticking says nothing, and the log already has it";
}

TEST_F(LabFixture, CaptureIsNormalisedAndSavedIntoThePathField)
{
    const QImage image = pattern(6, 4);
    // The capture comes in with 32 bits per pixel and must be held with 24, so comparing with a
    // 24-bit encoding proves the conversion.
    capture = PictureFiles::encodeBmp(image, 32);
    lab->captureScreen();
    const QByteArray expected = PictureFiles::encodeBmp(image, 24);
    EXPECT_EQ(lab->picture(), expected);
    EXPECT_FALSE(control<QLabel>("thumbnail")->pixmap().isNull());

    QTemporaryDir dir;
    savePath = dir.filePath(QStringLiteral("p.bmp"));
    lab->savePicture();
    QFile file(savePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), expected);
    EXPECT_EQ(control<QLineEdit>("picturePath")->text(), savePath);

    type("picturePath", "kept");
    // An empty path is how the save callback reports a cancelled dialog; the field must then keep
    // what it had.
    savePath.clear();
    lab->savePicture();
    EXPECT_EQ(control<QLineEdit>("picturePath")->text(), QStringLiteral("kept")) << "cancelled";

    capture.clear();
    lab->captureScreen();
    EXPECT_TRUE(lab->picture().isEmpty()) << "a closed or saved capture empties the thumbnail";
}

TEST_F(LabFixture, ClipboardPictureKeepsItsOwnDepth)
{
    QApplication::clipboard()->setImage(pattern(3, 2));
    lab->takeClipboardPicture();
    EXPECT_EQ(PictureFiles::bmpBitsPerPixel(lab->picture()), 24);
    // An empty clipboard replaces the earlier picture with nothing instead of leaving it in place.
    QApplication::clipboard()->clear();
    lab->takeClipboardPicture();
    EXPECT_TRUE(lab->picture().isEmpty());
}

TEST_F(LabFixture, HoverShowsTheEnlargedPictureOnlyWhileOverTheThumbnail)
{
    auto* thumbnail = control<QLabel>("thumbnail");
    auto* enlarged = control<QLabel>("enlargedPicture");
    QTest::mouseMove(thumbnail, QPoint(10, 10));
    EXPECT_FALSE(enlarged->isVisible()) << "no picture yet";
    capture = PictureFiles::encodeBmp(pattern(6, 4), 24);
    lab->captureScreen();
    // Each move goes somewhere new: a move to where the pointer already is is not delivered.
    QTest::mouseMove(thumbnail, QPoint(12, 12));
    EXPECT_TRUE(enlarged->isVisible());
    // The move goes to the viewport because a QPlainTextEdit is a scroll area, and that child is
    // what receives the mouse there.
    QTest::mouseMove(control<QPlainTextEdit>("policyBox")->viewport(), QPoint(10, 10));
    EXPECT_FALSE(enlarged->isVisible());
    QTest::mouseMove(thumbnail, QPoint(20, 20));
    EXPECT_TRUE(enlarged->isVisible());
    QTest::mouseMove(lab.get(), QPoint(200, 190));
    EXPECT_FALSE(enlarged->isVisible());

    // Leaving the thumbnail, or the window straight from it, takes the preview away too.
    int x = 14;
    // The counter gives each round a new position, 14 and then 15, so that the move is delivered
    // and the preview is back before the next leave event.
    for (QWidget* left : {static_cast<QWidget*>(thumbnail), static_cast<QWidget*>(lab.get())}) {
        QTest::mouseMove(thumbnail, QPoint(x++, 14));
        ASSERT_TRUE(enlarged->isVisible());
        QEvent leave(QEvent::Leave);
        // sendEvent delivers at once and does not take ownership, so an event on the stack is fine
        // here.
        QApplication::sendEvent(left, &leave);
        EXPECT_FALSE(enlarged->isVisible());
    }
}

TEST_F(LabFixture, TheEnlargedPictureKeepsItsAspectRatio)
{
    auto* enlarged = control<QLabel>("enlargedPicture");
    // The sizes cover a wide, a tall and a larger picture, so scaling up and scaling down are both
    // tried.
    for (const QSize picture : {QSize(6, 4), QSize(3, 9), QSize(200, 100)}) {
        capture = PictureFiles::encodeBmp(pattern(picture.width(), picture.height()), 24);
        lab->captureScreen();
        // The pixmap is read without hovering, so it has to be ready as soon as the capture is
        // taken.
        const QSize shown = enlarged->pixmap().size();
        const QSize box = enlarged->contentsRect().size();
        EXPECT_TRUE(shown.width() == box.width() || shown.height() == box.height())
            << shown.width();
        // The margin covers rounding to whole pixels: at 128 wide, a 6 by 4 picture needs 85.33
        // rows, and 85 gives 1.506 instead of 1.5.
        EXPECT_NEAR(double(shown.width()) / shown.height(),
                    double(picture.width()) / picture.height(), 0.05);
    }
}

TEST_F(LabFixture, BrowseFillsThePicturePath)
{
    click("browsePicture");
    EXPECT_EQ(control<QLineEdit>("picturePath")->text(), QStringLiteral("/pictures/chosen.bmp"));
}

} // namespace
