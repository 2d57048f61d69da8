#pragma once
#include <string>

namespace vorlen {

enum class MessageIcon { Information, Warning, Question, Error };

// What the core needs from a window. The GUI implements it with widgets (taking calls from
// any thread onto its own), the command line with stderr lines, tests with a recorder.
// Calls arrive in the order the behaviour gives them.
class MainView {
public:
    virtual ~MainView() = default;
    virtual void logAppended(const std::string& line) = 0;
    virtual void statusChanged(int field, const std::string& text) = 0;
    // The buttons, Busy or the indicator changed: read them again from MainWindowState.
    virtual void controlsChanged() = 0;
    // total 0 hides the progress bar.
    virtual void progressChanged(long long done, long long total) = 0;
    // Blocks until the user has closed the box.
    virtual void showMessage(const std::string& title, const std::string& text,
                             MessageIcon icon) = 0;
    // Blocks; true when the user agreed.
    virtual bool confirm(const std::string& title, const std::string& text) = 0;
    // CurrentScriptPath changed: the balloon tips of the two lists show it.
    virtual void scriptPathChanged() {}
};

} // namespace vorlen
