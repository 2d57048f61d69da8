#include "CaptureCursor.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vorlen {

QCursor makeCaptureCursor()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(0.5, 0.5);
    arrow.lineTo(0.5, 22);
    arrow.lineTo(6, 17);
    arrow.lineTo(10, 26);
    arrow.lineTo(14, 24);
    arrow.lineTo(10, 16);
    arrow.lineTo(17, 16);
    arrow.closeSubpath();
    QLinearGradient fill(0, 0, 17, 26);
    fill.setColorAt(0, QColor(255, 80, 80));
    fill.setColorAt(0.5, QColor(255, 220, 60));
    fill.setColorAt(1, QColor(60, 170, 255));
    p.setBrush(fill);
    p.setPen(QPen(Qt::black, 1));
    p.drawPath(arrow);
    p.end();
    return QCursor(pixmap, 0, 0);
}

} // namespace vorlen
