#pragma once
#include "CapturePanelArt.h"
#include "CaptureScene.h"

#include <QImage>
#include <QRect>

namespace vorlen {

// Composes the overlay's frames into one reused full-screen back buffer: the dimmed screen,
// then the scene's selection, toolbar, menu and magnifier. Only the part of the frame that
// the previous and the new scene decorate is composed again, so a pointer move costs the
// panels' area, not the screen's.
class CaptureFrameComposer {
public:
    static constexpr int kDimAlpha = 128;

    // `screenshot` in X screen pixels.
    explicit CaptureFrameComposer(const QImage& screenshot);

    // Composes the scene; returns the rectangle of the back buffer that changed.
    QRect compose(const CaptureScene& scene);

    const QImage& screenshot() const { return m_screenshot; }
    const QImage& backBuffer() const { return m_back; }
    // The pixels of the selection rectangle, clean of any dimming or panel.
    QImage cut(const Edges& selection) const;

private:
    QRect decoratedArea(const CaptureScene& scene) const;
    void drawSelection(QPainter& p, const CaptureScene& scene) const;
    void drawToolbar(QPainter& p, const CaptureScene& scene) const;
    void drawMenu(QPainter& p, const CaptureScene& scene) const;
    void drawMagnifier(QPainter& p, const CaptureScene& scene) const;

    QImage m_screenshot;
    QImage m_dimmed;
    QImage m_back;
    CapturePanelArt m_art;
    QRect m_lastDecorated;
    bool m_composedOnce = false;
};

} // namespace vorlen
