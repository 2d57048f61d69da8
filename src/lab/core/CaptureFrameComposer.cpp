/*
 * Turns a CaptureScene into pixels in m_back. compose finds the rectangle the scene's parts cover,
 * joins it with the one from the previous call, restores the dimmed screenshot there and lets the
 * draw helpers paint over it, later ones covering earlier ones. The helpers share one painter
 * clipped to that rectangle, so decoratedArea has to cover whatever they paint: pixels beyond it
 * can be cut off. m_screenshot is not changed after construction, so the bright selection, the
 * magnifier and cut all read undimmed pixels from it.
 */
#include "CaptureFrameComposer.h"

#include <QPainter>

#include <cstdlib>

namespace vorlen {

namespace {

const QColor kSelectionBlue(0, 174, 255);
constexpr int kHandle = 5;
constexpr int kLabelWidth = 72;
constexpr int kLabelHeight = 20;
constexpr int kLabelAbove = 23;
constexpr int kShadow = 3;

QFont labelFont()
{
    QFont font(QStringLiteral("微软雅黑"));
    font.setPixelSize(11);
    return font;
}

QString sizeText(Point size)
{
    return QStringLiteral("%1 × %2").arg(size.x).arg(size.y);
}

// QRect's two-point constructor includes its second corner, while Edges stops before right and
// bottom, hence the minus one: edges 10 and 20 become pixels 10..19, a width of 10.
QRect toRect(const Edges& e)
{
    return QRect(QPoint(e.left, e.top), QPoint(e.right - 1, e.bottom - 1));
}

// The drawn width and height: 0 still shows one pixel.
QSize drawnSize(const Edges& e)
{
    return {std::max(1, e.width()), std::max(1, e.height())};
}

// Normally the label starts 23 pixels above the selection, which leaves a gap of three below its
// 20. With less room it moves inside: a top of 23 gives 0, a top of 22 gives 23.
int labelTop(const Edges& e)
{
    return e.top < kLabelAbove ? e.top + 1 : e.top - kLabelAbove;
}

} // namespace

// Members are initialised in declaration order, so m_screenshot is converted before the other two
// use it. m_back starts with undefined pixels, which is why the first compose must paint all of
// it.
CaptureFrameComposer::CaptureFrameComposer(const QImage& screenshot)
    : m_screenshot(screenshot.convertToFormat(QImage::Format_RGB32)), m_dimmed(m_screenshot.copy()),
      m_back(m_screenshot.size(), QImage::Format_RGB32)
{
    // The dim layer is constant: blend it into a copy of the screenshot once.
    QPainter p(&m_dimmed);
    p.fillRect(m_dimmed.rect(), QColor(0, 0, 0, kDimAlpha));
}

QRect CaptureFrameComposer::decoratedArea(const CaptureScene& s) const
{
    QRect area;
    if (s.selection) {
        const QSize size = drawnSize(s.selectionDrawn);
        const int l = s.selectionDrawn.left;
        const int t = s.selectionDrawn.top;
        // Starts two pixels out for the handles and reaches past the last one. With l = 10 and a
        // width of 100 it covers columns 8..113, and the rightmost handle fills 108..112.
        area |= QRect(l - 2, t - 2, size.width() + kHandle + 1, size.height() + kHandle + 1);
        area |= QRect(l, labelTop(s.selectionDrawn), kLabelWidth, kLabelHeight);
    }
    if (s.toolbar)
        area |= toRect(s.toolbarRect);
    if (s.menu)
        area |= toRect(s.menuRect);
    if (s.magnifier) {
        // drawMagnifier makes the same call with the same arguments; the two must stay in step, or
        // the panel is painted outside the area reported here.
        const Point at = CapturePanels::placeMagnifier(s.pointer, s.pointerMonitor);
        area |= QRect(at.x, at.y, CapturePanels::kMagnifierWidth + kShadow,
                      CapturePanels::kMagnifierHeight + kShadow);
    }
    return area;
}

QRect CaptureFrameComposer::compose(const CaptureScene& scene)
{
    const QRect decorated = decoratedArea(scene);
    // The previous area is included so that panels that moved or vanished are erased. The union is
    // a bounding rectangle: a magnifier moved 10 pixels to the right gives 137 columns instead of
    // 127.
    QRect dirty = m_composedOnce ? (decorated | m_lastDecorated) : m_back.rect();
    dirty &= m_back.rect();
    m_lastDecorated = decorated;
    m_composedOnce = true;
    if (dirty.isEmpty())
        return dirty;
    QPainter p(&m_back);
    // The clip keeps the helpers inside the area just restored, so translucent parts are not
    // blended a second time onto pixels left from an earlier frame.
    p.setClipRect(dirty);
    p.drawImage(dirty.topLeft(), m_dimmed, dirty);
    if (scene.selection)
        drawSelection(p, scene);
    if (scene.toolbar)
        drawToolbar(p, scene);
    if (scene.menu)
        drawMenu(p, scene);
    if (scene.magnifier)
        drawMagnifier(p, scene);
    return dirty;
}

void CaptureFrameComposer::drawSelection(QPainter& p, const CaptureScene& s) const
{
    const int l = s.selectionDrawn.left;
    const int t = s.selectionDrawn.top;
    const QSize size = drawnSize(s.selectionDrawn);
    const int w = size.width();
    const int h = size.height();
    p.drawImage(QPoint(l, t), m_screenshot, QRect(l, t, w, h));
    p.setPen(kSelectionBlue);
    p.setBrush(Qt::NoBrush);
    // The outline's right and bottom lines fall on l + w and t + h, one pixel past the bright
    // image, which leaves its last column and row visible.
    p.drawRect(l, t, w, h);
    // One handle on each corner and on each edge's middle: the 3×3 grid without its centre.
    const int steps[3] = {0, w / 2, w};
    const int rises[3] = {0, h / 2, h};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (i != 1 || j != 1)
                p.fillRect(l - 2 + steps[i], t - 2 + rises[j], kHandle, kHandle, kSelectionBlue);
    const QRect label(l, labelTop(s.selectionDrawn), kLabelWidth, kLabelHeight);
    p.fillRect(label, QColor(0, 0, 0, 128));
    p.setPen(Qt::white);
    p.setFont(labelFont());
    p.drawText(label.adjusted(8, 2, -2, -4), Qt::AlignLeft | Qt::AlignVCenter,
               sizeText(s.sizeLabel));
}

void CaptureFrameComposer::drawToolbar(QPainter& p, const CaptureScene& s) const
{
    const QPoint at(s.toolbarRect.left, s.toolbarRect.top);
    p.save();
    // From here on coordinates are relative to the toolbar's corner, as in ToolbarHit, so the
    // highlight span needs no conversion. The restore at the end undoes the shift and the
    // antialiasing before the next panel is drawn.
    p.translate(at);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(kSelectionBlue);
    p.setBrush(QColor(222, 238, 255));
    // roundedPanelPath ends three short of the width it is given, so 329 + 2 puts the right line
    // at 328, the last column of toolbarRect.
    p.drawPath(CapturePanelArt::roundedPanelPath(0, 0, CapturePanels::kToolbarWidth + 2,
                                                 CapturePanels::kToolbarHeight, 3));
    const CapturePanels::ToolbarHit& lit = s.toolbarHighlight;
    // Painted before the icons, whose image is transparent between the strokes, so the highlight
    // shows behind them. A span of 6 to 28 gives an outline from 6 to 27.
    if (lit.highlighted()) {
        p.setPen(QColor(42, 135, 228));
        p.setBrush(QColor(175, 229, 255));
        p.drawPath(CapturePanelArt::roundedPanelPath(lit.x1, 3, lit.x2 - lit.x1 + 2, 22, 3));
    }
    p.drawImage(QPoint(1, 1), m_art.toolbar());
    p.restore();
}

void CaptureFrameComposer::drawMenu(QPainter& p, const CaptureScene& s) const
{
    p.save();
    p.translate(s.menuRect.left, s.menuRect.top);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(102, 102, 102));
    p.setBrush(Qt::white);
    p.drawPath(CapturePanelArt::roundedPanelPath(0, 0, CapturePanels::kMenuWidth + 2,
                                                 CapturePanels::kMenuHeight, 6));
    p.drawImage(QPoint(2, 2), m_art.menu());
    const int e = s.menuHighlight.rowStart;
    // Swaps in one row from the highlighted picture. The images sit two pixels inside the panel,
    // so the row at menu height 24 is read from image row 22.
    if (s.menuHighlight.item != CapturePanels::NoItem)
        p.drawImage(QPoint(2, e), m_art.highlightedMenu(),
                    QRect(0, e - 2, CapturePanelArt::kMenuImageWidth, 22));
    p.restore();
}

void CaptureFrameComposer::drawMagnifier(QPainter& p, const CaptureScene& s) const
{
    const Point at = CapturePanels::placeMagnifier(s.pointer, s.pointerMonitor);
    const QPainterPath outline = CapturePanelArt::roundedPanelPath(
        0, 0, CapturePanels::kMagnifierWidth + 2, CapturePanels::kMagnifierHeight + 2, 3);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // The same outline is used three times: offset by kShadow as the shadow, then back at the
    // corner as the dark body and as the border. The shadow has to come first to lie underneath.
    p.translate(at.x + kShadow, at.y + kShadow);
    p.drawPath(outline);
    p.translate(-kShadow, -kShadow);
    p.setBrush(QColor(0, 0, 0, 200));
    p.drawPath(outline);
    p.setPen(QColor(51, 51, 51));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    p.setRenderHint(QPainter::Antialiasing, false);
    // About four times enlarged, pixel by pixel; outside the screen reads black.
    const QRect source(s.pointer.x - 14, s.pointer.y - 11, 30, 21);
    QImage zoom(source.size(), QImage::Format_RGB32);
    zoom.fill(Qt::black);
    {
        QPainter z(&zoom);
        z.drawImage(QPoint(0, 0), m_screenshot, source);
    }
    p.drawImage(QRect(3, 3, 118, 84), zoom);
    p.setPen(QPen(Qt::white, 2));
    p.drawRect(2, 2, 120, 84);
    p.setPen(QPen(QColor(0, 122, 179, 200), 4));
    p.drawLine(QPointF(3, 43.5), QPointF(121, 43.5));
    p.drawLine(QPointF(58.5, 3), QPointF(59, 87));
    QRgb centre = 0;
    // QImage::pixel needs a position inside the image. For a pointer outside it the text reads
    // RGB:(0,0,0).
    if (m_screenshot.rect().contains(s.pointer.x, s.pointer.y))
        centre = m_screenshot.pixel(s.pointer.x, s.pointer.y);
    p.setPen(Qt::white);
    p.setFont(labelFont());
    p.drawText(QRect(4, 90, 122, 16), Qt::AlignLeft | Qt::AlignVCenter, sizeText(s.sizeLabel));
    p.drawText(
        QRect(4, 104, 122, 16), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("RGB:(%1,%2,%3)").arg(qRed(centre)).arg(qGreen(centre)).arg(qBlue(centre)));
    p.restore();
}

QImage CaptureFrameComposer::cut(const Edges& e) const
{
    // The check also matters for a 0 × 0 rectangle: QImage::copy takes a null rectangle to mean
    // the whole image, so an empty selection would return the full screenshot.
    if (e.width() <= 0 || e.height() <= 0)
        return {};
    return m_screenshot.copy(e.left, e.top, e.width(), e.height());
}

} // namespace vorlen
