#pragma once
#include <QPoint>
#include <QPointF>
#include <QRect>

class QScreen;
class QWidget;

namespace vorlen {

// Scripts, grabbed screens and the overlay's selection are in physical screen pixels; Qt places
// windows and reports pointer positions in logical (device-independent) ones. Qt keeps each
// screen's top-left corner at its physical place and scales the rest of that screen about it,
// so the conversion depends on the screen, and logical screens may leave gaps between them.
struct ScreenScale {
    QPoint origin; // the screen's top-left corner, the same in both kinds of pixels
    qreal factor = 1;
};

ScreenScale scaleOf(const QScreen* screen);
QPoint toPhysical(const ScreenScale& scale, QPointF logical);
QPointF toLogical(const ScreenScale& scale, QPoint physical);
// The logical geometry under which a top-level window on that screen covers `physical`
// exactly (rounded outwards).
QRect logicalGeometry(const ScreenScale& scale, const QRect& physical);

// The physical screen point of a place in a top-level window's logical pixels. Not by Qt's
// mapToGlobal, which scales by the screen under the point, not by the window's own.
QPoint physicalPoint(const QWidget& window, QPointF local);

// Puts a top-level window exactly over `physical`, which may span several screens. A window
// belongs to the screen holding the centre of its geometry (else the last one it overlaps),
// both for Qt and for the native window, and its logical geometry is read in that screen's
// logical pixels: so it is reckoned for that screen, whose logical area then holds the
// logical centre too.
void placeOverPhysical(QWidget& window, const QRect& physical);

// The screen's area in physical pixels.
QRect physicalGeometry(const QScreen* screen);
// The screen whose physical area holds `physical`; the primary screen when none does.
QScreen* screenAtPhysical(QPoint physical);

} // namespace vorlen
