/*
 * Paints the toolbar and menu pictures into images held by the object, so that drawing a panel
 * later is only an image copy. The constructor runs drawToolbar once and drawMenu twice, for the
 * normal and the highlighted look, with identical row positions so that one row can be swapped for
 * the other. The positions are tied to the hit tables in CapturePanels: the toolbar picture is
 * shown one pixel inside its panel and the menu picture two. Labels are translated while painting,
 * so a later language change does not reach an existing object.
 */
#include "CapturePanelArt.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <array>

namespace vorlen {

namespace {

const QColor kIconColour(51, 51, 51);
constexpr int kMenuRowHeight = 22;

QFont panelFont(int pixelSize)
{
    QFont font(QStringLiteral("微软雅黑"));
    font.setPixelSize(pixelSize);
    return font;
}

// One 22-pixel icon cell of the toolbar, left edge x (in image coordinates).
void drawToolbarIcon(QPainter& p, int index, int x)
{
    // A 14-pixel square with four pixels free on either side of the 22-pixel cell. Each icon sets
    // its own pen and brush first, because case 3 leaves a filled brush behind.
    const QRect cell(x + 4, 5, 14, 14);
    p.setPen(QPen(kIconColour, 1.5));
    p.setBrush(Qt::NoBrush);
    switch (index) {
    case 0:
        p.drawRect(cell.adjusted(0, 2, 0, -2));
        break;
    case 1:
        p.drawEllipse(cell.adjusted(0, 2, 0, -2));
        break;
    case 2:
        p.drawLine(cell.bottomLeft(), cell.topRight());
        p.drawLine(cell.topRight(), cell.topRight() + QPoint(-6, 0));
        p.drawLine(cell.topRight(), cell.topRight() + QPoint(0, 6));
        break;
    case 3:
        p.drawLine(cell.topRight(), cell.center());
        p.setBrush(kIconColour);
        p.drawEllipse(QRect(cell.left(), cell.bottom() - 5, 6, 6));
        break;
    case 4:
        p.setFont(panelFont(15));
        p.drawText(cell, Qt::AlignCenter, QStringLiteral("A"));
        break;
    default:
        break;
    }
}

} // namespace

CapturePanelArt::CapturePanelArt()
    : m_toolbar(drawToolbar()), m_menu(drawMenu(false)), m_highlightedMenu(drawMenu(true))
{
}

// arcTo takes the box of the full ellipse, so r is the diameter of a corner, not its radius. The
// arcs run clockwise from the left side, and arcTo adds the straight edge from the end of one to
// the start of the next.
QPainterPath CapturePanelArt::roundedPanelPath(int x, int y, int w, int h, int r)
{
    r = std::clamp(r, 1, 100);
    // Places the right and bottom arcs so that they end three before w and h: with w = 331 and r =
    // 3 the box starts at 325 and ends at 328.
    const int far = r + 3;
    QPainterPath path;
    // Without this move the path would begin at (0, 0) and gain a stray line to the first arc.
    path.arcMoveTo(x, y, r, r, 180);
    path.arcTo(x, y, r, r, 180, -90);
    path.arcTo(x + w - far, y, r, r, 90, -90);
    path.arcTo(x + w - far, y + h - far, r, r, 0, -90);
    path.arcTo(x, y + h - far, r, r, 270, -90);
    path.closeSubpath();
    return path;
}

QImage CapturePanelArt::drawToolbar()
{
    QImage image(kToolbarImageWidth, kToolbarImageHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the gaps have to stay transparent for the panel and
    // its highlight to show through.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Icon cells sit where the toolbar's hit map expects them (the image is drawn one pixel
    // in from the panel's corner).
    constexpr std::array<int, 5> kToolCells{5, 31, 57, 83, 109};
    for (int i = 0; i < int(kToolCells.size()); ++i)
        drawToolbarIcon(p, i, kToolCells[size_t(i)]);
    p.setPen(QPen(kIconColour, 1));
    p.drawLine(137, 4, 137, 20);
    // Undo: a bent arrow.
    p.setPen(QPen(kIconColour, 1.5));
    // drawArc counts in sixteenths of a degree: this starts at the top and sweeps 200 degrees
    // clockwise.
    p.drawArc(QRect(146, 7, 12, 10), 90 * 16, -200 * 16);
    p.drawLine(146, 9, 150, 6);
    p.drawLine(146, 9, 150, 12);
    // Save: a floppy disk.
    p.drawRect(173, 5, 14, 14);
    p.fillRect(176, 5, 8, 5, kIconColour);
    // Picture with its drop-down arrow.
    p.drawRect(198, 6, 16, 12);
    p.drawLine(199, 17, 204, 11);
    p.drawLine(204, 11, 213, 17);
    p.setBrush(kIconColour);
    p.drawPolygon(QPolygon({QPoint(220, 11), QPoint(226, 11), QPoint(223, 15)}));
    p.drawLine(233, 4, 233, 20);
    // Close: a red cross.
    p.setPen(QPen(QColor(220, 40, 40), 2.5));
    p.drawLine(245, 6, 257, 18);
    p.drawLine(257, 6, 245, 18);
    // Finish: a green tick and its word.
    p.setPen(QPen(QColor(30, 160, 60), 2.5));
    p.drawLine(270, 12, 275, 17);
    p.drawLine(275, 17, 283, 7);
    p.setPen(QColor(30, 160, 60));
    p.setFont(panelFont(13));
    p.drawText(QRect(287, 2, 34, 20), Qt::AlignVCenter | Qt::AlignLeft,
               QCoreApplication::translate("CapturePanelArt", "完成"));
    return image;
}

QImage CapturePanelArt::drawMenu(bool highlighted)
{
    // Row tops in image coordinates (two pixels above the panel's), 0 for a separator.
    struct Row {
        int top;
        const char* label;
    };
    // Each top is the matching start in the menu hit table minus two, for example 136 for 138. The
    // macro only marks a label for translation; the lookup happens in the loop below.
    constexpr std::array<Row, 11> kRows{
        {{0, QT_TRANSLATE_NOOP("CapturePanelArt", "矩形工具")},
         {22, QT_TRANSLATE_NOOP("CapturePanelArt", "椭圆工具")},
         {44, QT_TRANSLATE_NOOP("CapturePanelArt", "箭头工具")},
         {66, QT_TRANSLATE_NOOP("CapturePanelArt", "画刷工具")},
         {88, QT_TRANSLATE_NOOP("CapturePanelArt", "文字工具")},
         {110, QT_TRANSLATE_NOOP("CapturePanelArt", "撤销编辑")},
         {136, QT_TRANSLATE_NOOP("CapturePanelArt", "重新选择截图区域")},
         {158, QT_TRANSLATE_NOOP("CapturePanelArt", "完成截图")},
         {180, QT_TRANSLATE_NOOP("CapturePanelArt", "保存")},
         {206, QT_TRANSLATE_NOOP("CapturePanelArt", "隐藏编辑工具栏")},
         {228, QT_TRANSLATE_NOOP("CapturePanelArt", "退出截图")}}};
    QImage image(kMenuImageWidth, kMenuImageHeight, QImage::Format_ARGB32_Premultiplied);
    const QColor back = highlighted ? QColor(51, 153, 255) : QColor(Qt::white);
    const QColor text = highlighted ? QColor(Qt::white) : QColor(34, 34, 34);
    image.fill(back);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(panelFont(12));
    for (const Row& row : kRows) {
        p.setPen(text);
        p.setBrush(Qt::NoBrush);
        // With antialiasing on, the half-pixel offsets put the one-pixel pen exactly on whole
        // pixels, which keeps the box sharp.
        p.drawRect(QRectF(8.5, row.top + 6.5, 9, 9));
        p.drawText(QRect(28, row.top, 120, kMenuRowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                   QCoreApplication::translate("CapturePanelArt", row.label));
    }
    p.setPen(QColor(204, 204, 204));
    // Both lines lie in the four-pixel gaps between rows: 133 falls between the row ending at 132
    // and the one starting at 136. A highlighted 22-pixel row therefore contains no separator.
    for (int separator : {133, 203})
        p.drawLine(4, separator, kMenuImageWidth - 5, separator);
    return image;
}

} // namespace vorlen
