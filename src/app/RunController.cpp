#include "RunController.h"
#include "EventTable.h"
#include "MainWindowState.h"

namespace vorlen {

RunController::RunController(MainWindowState& window, EventTable& mouseList,
                             EventTable& keyboardList)
    : m_window(window), m_mouseList(mouseList), m_keyboardList(keyboardList)
{
}

bool RunController::apply(RunCommand command, bool pressed)
{
    std::optional<RunTransition> transition;
    {
        std::lock_guard lock(m_mutex);
        transition = runTransition(m_state, command);
        if (!transition)
            return false;
        m_state = transition->next;
        m_pressed = pressed;
        // Under the same lock as the state, so that of two commands applied at once (a run
        // ending by itself while it is interrupted) the indicator says what the later one did.
        if (transition->indicator)
            m_window.placeIndicatorText(std::string(*transition->indicator));
        // Also under the lock: a run started right after this one ended disables the lists
        // after its own apply, which must not be undone by this late enabling. A stopped
        // recording still settles its last rows; the recorder enables the lists after.
        if (transition->next == RunState::Idle && command != RunCommand::StopMonitor) {
            m_mouseList.setEnabled(true);
            m_keyboardList.setEnabled(true);
        }
    }
    m_window.notifyControlsChanged();
    return true;
}

RunState RunController::state() const
{
    std::lock_guard lock(m_mutex);
    return m_state;
}

RunControls RunController::controls() const
{
    std::lock_guard lock(m_mutex);
    return runControlsOf(m_state, m_pressed, m_buttonsHeld);
}

std::string RunController::caption(Button which) const
{
    return std::string(runButtonCaption(which, button(which).running));
}

void RunController::setListsEnabled(bool enabled)
{
    m_mouseList.setEnabled(enabled);
    m_keyboardList.setEnabled(enabled);
    m_window.notifyControlsChanged();
}

void RunController::holdRunButtons(bool held)
{
    {
        std::lock_guard lock(m_mutex);
        m_buttonsHeld = held;
    }
    m_window.notifyControlsChanged();
}

} // namespace vorlen
