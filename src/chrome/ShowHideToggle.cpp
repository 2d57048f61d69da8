#include "ShowHideToggle.h"
#include "ChromeLog.h"
#include "ToolWindowRegistry.h"
#include "app/MainWindowState.h"

#include <QEvent>
#include <QWidget>

namespace vorlen {

ShowHideToggle::ShowHideToggle(QWidget& mainWindow, QWidget& indicator, ToolWindowRegistry& tools,
                               MainWindowState& state)
    : m_main(mainWindow), m_indicator(indicator), m_tools(tools), m_state(state)
{
    m_placementWait.setSingleShot(true);
    m_placementWait.setInterval(kPlacementWaitMs);
    m_main.installEventFilter(this);
}

void ShowHideToggle::toggle()
{
    const bool show = !m_main.isVisible();
    qCDebug(lcChrome) << (show ? "show main at" : "hide main from") << m_main.frameGeometry();
    if (show) {
        m_main.show();
        m_placementWait.start();
    } else {
        m_hiddenFrameCorner = m_main.frameGeometry().topLeft();
        m_placementWait.stop();
        m_main.hide();
    }
    m_state.setMainWindowVisible(show);
    m_indicator.setVisible(!show);
    m_tools.followMainWindow();
}

bool ShowHideToggle::eventFilter(QObject* watched, QEvent* event)
{
    // Mapped again, the window is placed by the window manager from its client corner and
    // gravity, which under openbox is not where its frame was: the first place the window
    // manager reports is put back once.
    if (watched == &m_main && event->type() == QEvent::Move && event->spontaneous() &&
        m_placementWait.isActive()) {
        m_placementWait.stop();
        if (m_hiddenFrameCorner && m_main.frameGeometry().topLeft() != *m_hiddenFrameCorner) {
            qCDebug(lcChrome) << "main placed at" << m_main.frameGeometry() << "put back";
            m_main.move(*m_hiddenFrameCorner);
        }
    }
    return false;
}

} // namespace vorlen
