#include "ToolWindowRegistry.h"
#include "ChromeLog.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace vorlen {

namespace {

DockRect outerFrame(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

// The screen the main window is on, without the panels the window manager keeps free.
DockRect availableArea(const QWidget& main)
{
    const QScreen* screen = main.screen();
    if (!screen)
        return {};
    const QRect area = screen->availableGeometry();
    return {area.x(), area.y(), area.width(), area.height()};
}

} // namespace

ToolWindowRegistry::ToolWindowRegistry(QWidget& mainWindow, QObject* parent)
    : QObject(parent), m_main(mainWindow), m_layout(outerFrame(mainWindow))
{
    m_main.installEventFilter(this);
}

void ToolWindowRegistry::add(QWidget* window, DockRole role)
{
    const int id = m_layout.add(role, outerFrame(*window));
    m_windows.emplace_back(window);
    m_decorated.push_back(false);
    window->installEventFilter(this);
    // A window that is gone no longer takes room beside the main window.
    connect(window, &QObject::destroyed, this, [this, id] { m_layout.close(id); });
}

void ToolWindowRegistry::open(QWidget* window)
{
    const int id = idOf(window);
    if (id < 0)
        return;
    // The main window may have been placed without a move event reaching us yet.
    mainChanged();
    refreshArea();
    if (!m_layout.isOpen(id)) {
        const DockRect frame = outerFrame(*window);
        apply(m_layout.open(id, frame.width, frame.height));
    }
    followMainWindow();
    window->raise();
}

bool ToolWindowRegistry::isOpen(const QWidget* window) const
{
    const int id = idOf(window);
    return id >= 0 && m_layout.isOpen(id);
}

std::vector<QWidget*> ToolWindowRegistry::windows() const
{
    std::vector<QWidget*> result;
    for (const QPointer<QWidget>& window : m_windows)
        if (window)
            result.push_back(window.data());
    return result;
}

void ToolWindowRegistry::followMainWindow()
{
    const bool shown = m_main.isVisible() && !m_main.isMinimized();
    for (int id = 0; id < static_cast<int>(m_windows.size()); ++id) {
        QWidget* window = m_windows[static_cast<size_t>(id)];
        const bool visible = shown && m_layout.isOpen(id);
        if (window && window->isVisible() != visible) {
            qCDebug(lcChrome) << (visible ? "show tool" : "hide tool") << id;
            // The window manager may have minimised the tool window with the main window;
            // mapped minimised again, it would minimise its main window with it.
            if (visible)
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->setVisible(visible);
        }
    }
}

bool ToolWindowRegistry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_main) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            mainChanged();
            break;
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            // Restoring shows the windows where they were: nothing moved while minimised.
            mainChanged();
            followMainWindow();
            break;
        default:
            break;
        }
        return false;
    }
    const int id = idOf(watched);
    if (id < 0)
        return false;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize: { // the frame grows when the window manager decorates the window
        QWidget& window = *m_windows[static_cast<size_t>(id)];
        if (!isPlacedByUser(id, window))
            break;
        const DockRect frame = outerFrame(window);
        qCDebug(lcChrome) << "tool" << id << "at" << frame.left << frame.top << frame.width
                          << frame.height;
        refreshArea();
        apply(m_layout.windowMoved(id, frame));
        break;
    }
    case QEvent::Close:
        m_layout.close(id);
        break;
    default:
        break;
    }
    return false;
}

bool ToolWindowRegistry::isPlacedByUser(int id, const QWidget& window)
{
    // Hidden and shown again, a window the window manager decorated before reports passing
    // places (its bare client at 0,0 among them) until the manager has framed it anew; taken
    // for drops, they would dock it somewhere else.
    const bool framed = window.frameGeometry() != window.geometry();
    const auto index = static_cast<size_t>(id);
    if (framed)
        m_decorated[index] = true;
    return framed || !m_decorated[index];
}

int ToolWindowRegistry::idOf(const QObject* window) const
{
    for (size_t i = 0; i < m_windows.size(); ++i)
        if (m_windows[i] && m_windows[i].data() == window)
            return static_cast<int>(i);
    return -1;
}

void ToolWindowRegistry::mainChanged()
{
    // A minimised or hidden main window moves nothing, so the windows come back where they
    // were.
    if (!m_main.isVisible() || m_main.isMinimized())
        return;
    const DockRect frame = outerFrame(m_main);
    if (frame == m_layout.mainFrame())
        return;
    qCDebug(lcChrome) << "main at" << frame.left << frame.top << frame.width << frame.height;
    refreshArea();
    apply(m_layout.mainMoved(frame));
}

void ToolWindowRegistry::refreshArea()
{
    m_layout.setAvailableArea(m_areaSource ? m_areaSource() : availableArea(m_main));
}

void ToolWindowRegistry::apply(const std::vector<DockMove>& moves)
{
    for (const DockMove& move : moves)
        if (QWidget* window = m_windows[static_cast<size_t>(move.window)]) {
            qCDebug(lcChrome) << "move tool" << move.window << "to" << move.left << move.top;
            window->move(move.left, move.top);
        }
}

} // namespace vorlen
