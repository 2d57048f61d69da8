#include "chrome/DialogRunner.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace vorlen {
namespace {

// A dialog closed while its completer's list is shown (by its own button, a shortcut, or the
// program) must not leave the list drawn behind it.
TEST(DialogRunner, ACompleterPopupDoesNotOutliveItsDialog)
{
    for (const bool accepted : {true, false}) {
        QDialog dialog;
        auto* name = new QLineEdit(&dialog);
        name->setObjectName(QStringLiteral("nameField"));
        auto* completer = new QCompleter(
            QStringList{QStringLiteral("alpha.qscr"), QStringLiteral("alpine.qscr")}, name);
        name->setCompleter(completer);
        bool shownBeforeClosing = false;
        bool stillShownAfterHiding = false;
        QTimer::singleShot(0, &dialog, [&] {
            completer->setCompletionPrefix(QStringLiteral("al"));
            completer->complete();
            shownBeforeClosing = completer->popup()->isVisible();
            accepted ? dialog.accept() : dialog.reject();
            stillShownAfterHiding = completer->popup()->isVisible();
        });
        EXPECT_EQ(runDialog(dialog), accepted ? QDialog::Accepted : QDialog::Rejected);
        ASSERT_TRUE(shownBeforeClosing);
        EXPECT_TRUE(stillShownAfterHiding) << "hiding the dialog alone leaves the list up";
        EXPECT_FALSE(completer->popup()->isVisible());
    }
}

TEST(DialogRunner, ADialogOverTheOverlayBypassesTheWindowManager)
{
    QDialog dialog;
    placeAboveOverlay(dialog);
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::BypassWindowManagerHint));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(dialog.windowType(), Qt::Dialog);
}

} // namespace
} // namespace vorlen
