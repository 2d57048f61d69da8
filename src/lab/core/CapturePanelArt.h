#pragma once
#include <QImage>
#include <QPainterPath>

namespace vorlen {

// The pictures of the overlay's toolbar and menu, drawn by our own code once per capture,
// and the rounded outline every panel uses.
class CapturePanelArt {
public:
    static constexpr int kToolbarImageWidth = 325;
    static constexpr int kToolbarImageHeight = 24;
    static constexpr int kMenuImageWidth = 151;
    static constexpr int kMenuImageHeight = 250;

    CapturePanelArt();

    const QImage& toolbar() const { return m_toolbar; }
    const QImage& menu() const { return m_menu; }
    // The same rows drawn white on blue, for the row under the pointer.
    const QImage& highlightedMenu() const { return m_highlightedMenu; }

    // Four r × r arcs joined into a closed outline spanning x .. x + w - 3, y .. y + h - 3;
    // r is clamped to 1 .. 100.
    static QPainterPath roundedPanelPath(int x, int y, int w, int h, int r);

private:
    static QImage drawToolbar();
    static QImage drawMenu(bool highlighted);

    QImage m_toolbar;
    QImage m_menu;
    QImage m_highlightedMenu;
};

} // namespace vorlen
