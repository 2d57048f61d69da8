#include "DialogRunner.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialog>
#include <QTimer>

namespace vorlen {

int runDialog(QDialog& dialog)
{
    const int result = dialog.exec();
    for (QCompleter* completer : dialog.findChildren<QCompleter*>())
        if (QAbstractItemView* popup = completer->popup(); popup && popup->isVisible())
            popup->hide();
    return result;
}

void placeAboveOverlay(QDialog& dialog)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
    // Without a window manager to give it, the focus is asked for once the dialog is mapped.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.raise();
        dialog.activateWindow();
    });
}

} // namespace vorlen
