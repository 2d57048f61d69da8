#pragma once
#include "CoreMessage.h"

#include <string>

namespace vorlen {

enum class MessageIcon { Information, Warning, Question, Error };

// What the core needs from a window; MainWindowState passes every change of its controls on
// to the attached view, from whichever thread made it, in the order they were made. Two
// implementations: GuiMainView (src/gui) runs each call on the GUI thread, queuing the calls
// of worker threads without ever waiting for that thread; CommandLogView (src/cli) is the
// view of `vorlen play` and `vorlen record`, which writes log lines to one stream and
// messages to stderr and has no controls to change. Tests attach a RecordingView.
class MainView {
public:
    virtual ~MainView() = default;
    // One line for the log box (the view renders it and adds the line break). The GUI appends
    // it to the log box in the chosen language; a command prints it after its prefix and
    // flushes, so a pipe sees it at once.
    virtual void logAppended(const CoreMessage& message) = 0;
    // Status-bar field 0 (what the program is doing) or 1 and 2 (the rows of the two lists
    // the selection is on) now shows `message`. Only the GUI has a status bar.
    virtual void statusChanged(int field, const CoreMessage& message) = 0;
    // The run buttons, Busy or the idle indicator changed: the GUI reads them again from
    // MainWindowState and refreshes its controls. Commands have none.
    virtual void controlsChanged() = 0;
    // A load or save advanced; total 0 hides the progress bar (and the GUI then refreshes the
    // unsaved-changes mark, since the lists now match their file). Commands show no progress.
    virtual void progressChanged(long long done, long long total) = 0;
    // A message box. Asked for on the GUI thread it blocks until the user has closed it;
    // asked for by a worker it is shown later on the GUI thread and the worker goes on at
    // once. A command prints "vorlen COMMAND: title: text" to stderr.
    virtual void showMessage(const std::string& title, const std::string& text,
                             MessageIcon icon) = 0;
    // A yes/no question: true when the user agreed. Only the GUI thread may wait for the
    // user: a worker gets false at once, and so does a command, which never asks.
    virtual bool confirm(const std::string& title, const std::string& text) = 0;
    // AppState::currentScriptPath changed: the GUI shows it in the balloon tips of the two
    // lists.
    virtual void scriptPathChanged() {}
};

} // namespace vorlen
