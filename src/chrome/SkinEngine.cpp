/*
 * Skins the whole process by replacing the one application-wide style sheet, so switching skins
 * needs no detach in between. Translucency is a separate window property that neither attaching
 * nor detaching touches.
 */
#include "SkinEngine.h"

#include <QApplication>
#include <QWidget>

namespace vorlen {

void SkinEngine::attach(int skinIndex)
{
    // Any other index also leaves the current sheet in force.
    if (skinIndex == kBlue)
        qApp->setStyleSheet(QStringLiteral(
            "QMainWindow, QDialog { background: #eef4fb; }"
            "QPushButton { background: #dbe8f7; border: 1px solid #8fb1d9; padding: 1px; }"
            "QPushButton:checked { background: #a9c8ec; }"
            "QHeaderView::section { background: #dbe8f7; border: 0; border-right: 1px solid "
            "#b8cfe9; }"));
    else if (skinIndex == kPink)
        qApp->setStyleSheet(QStringLiteral(
            "QMainWindow, QDialog { background: #fbf1f4; }"
            "QPushButton { background: #f6dbe4; border: 1px solid #dd9db3; padding: 1px; }"
            "QPushButton:checked { background: #eeb7ca; }"
            "QHeaderView::section { background: #f6dbe4; border: 0; border-right: 1px solid "
            "#e7bccb; }"));
}

void SkinEngine::detach()
{
    qApp->setStyleSheet(QString());
}

void SkinEngine::setAero(QWidget* mainWindow)
{
    // A null argument matches no window, so each top-level window of this name returns to opacity
    // 1.0; a window with another name is left alone even when passed in.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isWindow() && window->objectName() == QStringLiteral("mainWindow"))
            window->setWindowOpacity(window == mainWindow ? 0.94 : 1.0);
}

} // namespace vorlen
