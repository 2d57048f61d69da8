/*
 * Both skin rules reduce to one light-or-system flag for the same setter: index 1 greys tool
 * windows and lab alike, index 2 the lab alone.
 */
#include "ToolWindowBackground.h"
#include "SkinEngine.h"

#include <QPalette>
#include <QWidget>

namespace vorlen {

namespace {
constexpr int kLightGrey = 251;
} // namespace

void setToolWindowBackground(QWidget* window, bool light)
{
    if (!light) {
        window->setPalette(QPalette()); // nothing resolved: the system colour again
        window->setAutoFillBackground(false);
        return;
    }
    // Starting from the window's current palette changes the Window role and keeps its other
    // colours.
    QPalette colours = window->palette();
    colours.setColor(QPalette::Window, QColor(kLightGrey, kLightGrey, kLightGrey));
    window->setPalette(colours);
    window->setAutoFillBackground(true);
}

void applySkinToToolWindow(QWidget* window, int skinIndex)
{
    setToolWindowBackground(window, skinIndex == kLightSkinIndex);
}

void applySkinToLab(QWidget* lab, int skinIndex)
{
    setToolWindowBackground(lab, skinIndex != SkinEngine::kBlue);
}

} // namespace vorlen
