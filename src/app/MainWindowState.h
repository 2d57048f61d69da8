#pragma once
#include "CoreMessage.h"
#include "MainView.h"
#include "RunState.h"

#include <array>
#include <atomic>
#include <mutex>
#include <string>
#include <string_view>

namespace vorlen {

// The main window's output channels the core writes to (the idle indicator, the status bar,
// the log, the progress) and whether the window is shown. The run buttons and Busy are derived
// from the run state (RunController). Thread-safe; every change is passed on to the attached
// view.
class MainWindowState {
public:
    MainWindowState();

    void attachView(MainView* view);
    MainView* view() const { return m_view.load(); }

    // Tells the view that the run controls changed and are to be read again.
    void notifyControlsChanged();
    std::string indicatorText() const;
    bool indicatorVisible() const;
    bool mainWindowVisible() const { return m_mainVisible.load(); }
    // The indicator is visible exactly while the main window is not.
    void setMainWindowVisible(bool visible);

    // Shows the indicator exactly when the main window is hidden, with the text.
    void showIndicatorText(const std::string& text);
    // The same without telling the view, for a caller that tells it once it has changed more.
    void placeIndicatorText(const std::string& text);
    // Appends the line to the log box (the view adds the line break).
    void appendLog(const CoreMessage& message);
    // Sets the status bar's first part and logs the same message.
    void reportStatus(const CoreMessage& message);
    void setStatusField(int field, const CoreMessage& message);
    CoreMessage statusField(int field) const;
    void setProgress(long long done, long long total);

private:
    // Changes the indicator under one lock and notifies once.
    template <typename F> void update(F change)
    {
        {
            std::lock_guard lock(m_mutex);
            change(m_indicatorText, m_indicatorVisible);
        }
        notifyControlsChanged();
    }

    mutable std::mutex m_mutex;
    std::string m_indicatorText{kIdleIndicatorText};
    bool m_indicatorVisible = false;
    std::array<CoreMessage, 3> m_status;
    // Written under m_mutex, so that the indicator's visibility and the main window's never
    // disagree, whichever thread changes the state; read without it.
    std::atomic<bool> m_mainVisible{true};
    std::atomic<MainView*> m_view{nullptr};
};

// Local time as "H:M:S" without leading zeros, as every log line and `ColOccurredAt` use it.
std::string clockText();

} // namespace vorlen
