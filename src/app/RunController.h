#pragma once
#include "RunState.h"

#include <mutex>
#include <string>

namespace vorlen {

class EventTable;
class MainWindowState;

// Owns the run state and makes every change of it. Recording, demonstrating, looping, playing
// a row, stopping and interrupting go through `apply`; opening, saving and the settings ask
// `controls().quiet`. The controls shown are derived from the state alone (`runControlsOf`).
// Thread-safe: the GUI thread and playback workers both apply commands.
class RunController {
public:
    RunController(MainWindowState& window, EventTable& mouseList, EventTable& keyboardList);

    // Applies the command's transition, if it has one in the current state: the indicator
    // takes its text and the view refreshes its controls. Back at rest the two lists are
    // enabled again, but for StopMonitor, after which the recorder enables them itself. `pressed`:
    // the new run's button is shown down (see runControlsOf). Returns whether the command applied.
    bool apply(RunCommand command, bool pressed = true);

    RunState state() const;
    RunControls controls() const;
    ButtonState button(Button which) const { return controls().button(which); }
    // The caption the button shows now.
    std::string caption(Button which) const;
    bool busy() const { return controls().busy; }

    // Keeps every run button disabled while `held` (the only-view filter's sub-list).
    void holdRunButtons(bool held);
    // Enables or disables `mouseList` and `keyboardList` for the user, as a run requires.
    void setListsEnabled(bool enabled);

private:
    mutable std::mutex m_mutex;
    RunState m_state = RunState::Idle;
    bool m_pressed = false;
    bool m_buttonsHeld = false;
    MainWindowState& m_window;
    EventTable& m_mouseList;
    EventTable& m_keyboardList;
};

} // namespace vorlen
