/*
 * Converts between Qt's logical coordinates and physical pixels, screen by screen. A screen's
 * top-left corner is the same in both systems; only distances from it are scaled. Window placement
 * first picks the owning screen by physical position, then converts with that screen's scale.
 */
#include "ScreenPixels.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace vorlen {

ScreenScale scaleOf(const QScreen* screen)
{
    if (!screen)
        return {};
    return {screen->geometry().topLeft(), screen->devicePixelRatio()};
}

QPoint toPhysical(const ScreenScale& scale, QPointF logical)
{
    const QPointF physical =
        QPointF(scale.origin) + (logical - QPointF(scale.origin)) * scale.factor;
    return {int(std::lround(physical.x())), int(std::lround(physical.y()))};
}

QPointF toLogical(const ScreenScale& scale, QPoint physical)
{
    return QPointF(scale.origin) + QPointF(physical - scale.origin) / scale.factor;
}

QRect logicalGeometry(const ScreenScale& scale, const QRect& physical)
{
    const QPointF topLeft = toLogical(scale, physical.topLeft());
    // Built from the size because QRect::bottomRight() lies one pixel short of the far edge.
    const QPointF end =
        toLogical(scale, physical.topLeft() + QPoint(physical.width(), physical.height()));
    // Rounds outwards so the whole physical area stays covered: at factor 1.5 and origin 0, x 10
    // to 20 becomes 6.67 to 13.33, hence 6 to 14.
    const QPoint first(int(std::floor(topLeft.x())), int(std::floor(topLeft.y())));
    const QPoint past(int(std::ceil(end.x())), int(std::ceil(end.y())));
    return {first, QSize(past.x() - first.x(), past.y() - first.y())};
}

QPoint physicalPoint(const QWidget& window, QPointF local)
{
    const ScreenScale scale = scaleOf(window.screen());
    return toPhysical(scale, QPointF(window.geometry().topLeft()) + local);
}

void placeOverPhysical(QWidget& window, const QRect& physical)
{
    QScreen* owner = screenAtPhysical(physical.center());
    // The lookup falls back to the primary screen, so a centre lying on no screen is detected
    // here. The last screen touching the area then wins; if none does, the primary stays.
    if (!physicalGeometry(owner).contains(physical.center()))
        for (QScreen* screen : QGuiApplication::screens())
            if (physicalGeometry(screen).intersects(physical))
                owner = screen;
    window.setScreen(owner);
    window.setGeometry(logicalGeometry(scaleOf(owner), physical));
}

QRect physicalGeometry(const QScreen* screen)
{
    if (!screen)
        return {};
    const ScreenScale scale = scaleOf(screen);
    const QSize size = screen->geometry().size();
    // Only the size scales: 1280 logical pixels at factor 1.5 give 1920.
    return {scale.origin, QSize(int(std::lround(size.width() * scale.factor)),
                                int(std::lround(size.height() * scale.factor)))};
}

QScreen* screenAtPhysical(QPoint physical)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (physicalGeometry(screen).contains(physical))
            return screen;
    return QGuiApplication::primaryScreen();
}

} // namespace vorlen
