#include "CaptureWindow.h"
#include "CaptureCursor.h"
#include "chrome/DialogRunner.h"
#include "chrome/ScreenPixels.h"

#include <QClipboard>
#include <QDateTime>
#include <QEventLoop>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <vector>

namespace vorlen {

namespace {

// In the order of PictureFormat.
constexpr const char* kFilters[] = {"PNG 图片 (*.png)", "BMP 图片 (*.bmp)",
                                    "JPEG 图片 (*.jpg *.jpeg)", "GIF 图片 (*.gif)"};

} // namespace

CaptureWindow::CaptureWindow(const QImage& screenshot, SaveDialog saveDialog, QWidget* parent,
                             DesktopOrigin origin)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::BypassWindowManagerHint),
      m_origin(origin), m_controller(screenshot.width(), screenshot.height()),
      m_composer(screenshot),
      m_saveDialog(saveDialog ? std::move(saveDialog) : SaveDialog(&CaptureWindow::askSavePath)),
      m_captureCursor(makeCaptureCursor())
{
    setWindowTitle(QStringLiteral("截图"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(m_captureCursor);
    // The screenshot is the whole desktop, every monitor, from the physical origin: (0, 0) on
    // X11, the virtual screen's corner on Windows.
    placeOverPhysical(*this, QRect(origin.x, origin.y, screenshot.width(), screenshot.height()));
    std::vector<Edges> monitors;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = physicalGeometry(screen);
        const QPoint corner = grabPoint(area.topLeft());
        monitors.push_back(
            {corner.x(), corner.y(), corner.x() + area.width(), corner.y() + area.height()});
    }
    m_controller.setMonitors(std::move(monitors));
    createWinId();
    windowHandle()->installEventFilter(this);
    present();
}

QByteArray CaptureWindow::exec()
{
    m_result.clear();
    show();
    raise();
    activateWindow();
    // Without a window manager nothing gives the overlay the focus Escape needs.
    grabKeyboard();
    QEventLoop loop;
    m_loop = &loop;
    loop.exec();
    m_loop = nullptr;
    return m_result;
}

QString CaptureWindow::defaultSaveName()
{
    return QStringLiteral("截图") +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString CaptureWindow::saveFilter()
{
    QStringList filters;
    for (const char* filter : kFilters)
        filters << QString::fromUtf8(filter);
    return filters.join(QStringLiteral(";;"));
}

QString CaptureWindow::askSavePath(QWidget* owner, const QString& defaultName,
                                   PictureFormat& format)
{
    QFileDialog dialog(owner, QStringLiteral("保存截图"), defaultName, saveFilter());
    dialog.setObjectName(QStringLiteral("captureSaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // No default suffix: the name is used exactly as typed.
    dialog.setDefaultSuffix(QString());
    placeAboveOverlay(dialog);
    if (runDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QStringList filters = saveFilter().split(QStringLiteral(";;"));
    format = static_cast<PictureFormat>(
        std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())));
    return dialog.selectedFiles().constFirst();
}

void CaptureWindow::present()
{
    const QRect dirty = m_composer.compose(m_controller.scene());
    if (dirty.isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    const QPoint corner = grabPoint(physicalPoint(*this, QPointF(0, 0)));
    update(QRectF((dirty.x() - corner.x()) / ratio, (dirty.y() - corner.y()) / ratio,
                  dirty.width() / ratio, dirty.height() / ratio)
               .toAlignedRect());
}

void CaptureWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const QRect logical = event->rect();
    // A fractional factor can leave the window's corner a pixel off the grab's corner.
    const QPoint corner = grabPoint(physicalPoint(*this, QPointF(0, 0)));
    const QRect source = QRectF(logical.x() * ratio + corner.x(), logical.y() * ratio + corner.y(),
                                logical.width() * ratio, logical.height() * ratio)
                             .toAlignedRect();
    painter.drawImage(QRectF(logical), m_composer.backBuffer(), source);
}

Point CaptureWindow::screenPoint(const QMouseEvent* event) const
{
    // Widgets get the pointer in whole logical pixels, which on a scaled screen skips physical
    // ones; the window's own event for the same place still has the fraction.
    QPointF at = event->position();
    if (std::abs(m_exactPosition.x() - at.x()) < 1 && std::abs(m_exactPosition.y() - at.y()) < 1)
        at = m_exactPosition;
    const QPoint pixel = grabPoint(physicalPoint(*this, at));
    return {pixel.x(), pixel.y()};
}

QPoint CaptureWindow::grabPoint(QPoint physical) const
{
    return {m_origin.frameX(physical.x()), m_origin.frameY(physical.y())};
}

bool CaptureWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (watched == windowHandle())
            m_exactPosition = static_cast<const QMouseEvent*>(event)->position();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void CaptureWindow::updateCursor()
{
    switch (m_controller.selection().hitZone) {
    case HitZone::Inside:
        setCursor(Qt::SizeAllCursor);
        break;
    case HitZone::Top:
    case HitZone::Bottom:
        setCursor(Qt::SizeVerCursor);
        break;
    case HitZone::Left:
    case HitZone::Right:
        setCursor(Qt::SizeHorCursor);
        break;
    case HitZone::TopLeft:
    case HitZone::BottomRight:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case HitZone::TopRight:
    case HitZone::BottomLeft:
        setCursor(Qt::SizeBDiagCursor);
        break;
    case HitZone::Toolbar:
    case HitZone::Menu:
        setCursor(Qt::ArrowCursor);
        break;
    case HitZone::None:
    case HitZone::Outside:
        setCursor(m_captureCursor);
        break;
    }
}

void CaptureWindow::handle(CaptureCommand command)
{
    updateCursor();
    present();
    switch (command) {
    case CaptureCommand::None:
        break;
    case CaptureCommand::Finish:
        finish();
        break;
    case CaptureCommand::Save:
        save();
        break;
    case CaptureCommand::Close:
        close();
        break;
    }
}

void CaptureWindow::mouseMoveEvent(QMouseEvent* event)
{
    handle(m_controller.mouseMove(screenPoint(event)));
}

void CaptureWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        handle(m_controller.leftDown(screenPoint(event)));
}

void CaptureWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        handle(m_controller.leftUp(screenPoint(event)));
    else if (event->button() == Qt::RightButton)
        handle(m_controller.rightUp(screenPoint(event)));
}

void CaptureWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        handle(m_controller.leftDoubleClick(screenPoint(event)));
}

void CaptureWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        handle(m_controller.escape());
}

void CaptureWindow::closeEvent(QCloseEvent* event)
{
    releaseKeyboard();
    if (m_loop)
        m_loop->quit();
    QWidget::closeEvent(event);
}

void CaptureWindow::finish()
{
    const QImage cut = m_composer.cut(m_controller.selection().selection);
    m_result = PictureFiles::encodeBmp(cut, 32);
    if (!cut.isNull())
        QGuiApplication::clipboard()->setImage(cut);
    close();
}

void CaptureWindow::save()
{
    const QImage cut = m_composer.cut(m_controller.selection().selection);
    // The dialog stands over the plain dimmed screen.
    m_controller.showBackgroundOnly();
    present();
    releaseKeyboard();
    PictureFormat format = PictureFormat::Png;
    const QString path = m_saveDialog(this, defaultSaveName(), format);
    grabKeyboard();
    QSaveFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::WriteOnly)) {
        const QByteArray bytes = PictureFiles::encode(cut, format);
        if (!bytes.isEmpty() && file.write(bytes) == bytes.size() && file.commit()) {
            close();
            return;
        }
    }
    // Cancelled (or not written): the selection is discarded and drawing starts again.
    m_controller.cancelSave();
    updateCursor();
    present();
}

} // namespace vorlen
