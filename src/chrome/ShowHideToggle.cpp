#include "ShowHideToggle.h"
#include "ToolWindowRegistry.h"
#include "app/MainWindowState.h"

#include <QWidget>

namespace vorlen {

ShowHideToggle::ShowHideToggle(QWidget& mainWindow, QWidget& indicator, ToolWindowRegistry& tools,
                               MainWindowState& state)
    : m_main(mainWindow), m_indicator(indicator), m_tools(tools), m_state(state)
{
}

void ShowHideToggle::toggle()
{
    const bool show = !m_main.isVisible();
    if (show) {
        // Mapped again, the window would be placed by its client corner under the window
        // manager's gravity, not where its frame was: ask for the frame's corner.
        m_main.move(m_hiddenFrameCorner);
        m_main.show();
    } else {
        m_hiddenFrameCorner = m_main.frameGeometry().topLeft();
        m_main.hide();
    }
    m_state.setMainWindowVisible(show);
    m_indicator.setVisible(!show);
    m_tools.followMainWindow();
}

} // namespace vorlen
