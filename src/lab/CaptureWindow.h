#pragma once
#include "lab/core/CaptureController.h"
#include "lab/core/CaptureFrameComposer.h"
#include "lab/core/PictureFiles.h"
#include "platform/DesktopOrigin.h"

#include <QWidget>

#include <functional>

class QEventLoop;

namespace vorlen {

// The capture overlay over every monitor: shows the frozen screen the composer draws, forwards
// the pointer and keys to the controller and carries out its commands. The screenshot and every
// position the controller sees are in physical screen pixels; the window maps Qt's logical
// coordinates to them (chrome/ScreenPixels).
class CaptureWindow : public QWidget {
    Q_OBJECT
public:
    // Asks for the file to save into: a path (empty: cancelled) and the chosen format.
    using SaveDialog =
        std::function<QString(QWidget* owner, const QString& defaultName, PictureFormat& format)>;

    // `screenshot` is the whole desktop's grab, its top-left pixel at `origin` on the desktop;
    // the selection and the pictures saved are in the grab's pixels.
    CaptureWindow(const QImage& screenshot, SaveDialog saveDialog, QWidget* parent = nullptr,
                  DesktopOrigin origin = {});

    // Shows the overlay and waits until it closes. Returns the capture as a 32-bit BMP file
    // image (also put on the clipboard) after Finish, empty otherwise.
    QByteArray exec();

    // The default save name: "截图" and the local time as yyyyMMddHHmmss, no extension.
    static QString defaultSaveName();
    static QString saveFilter();
    // The file dialog the overlay uses by default.
    static QString askSavePath(QWidget* owner, const QString& defaultName, PictureFormat& format);

    const CaptureController& controller() const { return m_controller; }
    const CaptureFrameComposer& composer() const { return m_composer; }
    // Composes the controller's scene and schedules the changed part for painting.
    void present();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Point screenPoint(const QMouseEvent* event) const;
    // The grab pixel at a physical desktop point (the window's corner, the pointer).
    QPoint grabPoint(QPoint physical) const;
    void handle(CaptureCommand command);
    void finish();
    void save();
    void updateCursor();

    DesktopOrigin m_origin;
    CaptureController m_controller;
    CaptureFrameComposer m_composer;
    SaveDialog m_saveDialog;
    QByteArray m_result;
    QEventLoop* m_loop = nullptr;
    QCursor m_captureCursor;
    // The pointer as the native window last reported it, in fractions of a logical pixel.
    QPointF m_exactPosition{-1, -1};
};

} // namespace vorlen
