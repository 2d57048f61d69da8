#pragma once
#include "MainView.h"

#include <array>
#include <atomic>
#include <mutex>
#include <string>
#include <string_view>

namespace vorlen {

enum class Button { Monitor = 0, Demo = 1, Loop = 2 }; // "超级按钮1", "超级按钮2", "超级按钮3"

struct ButtonState {
    bool running = false; // shows the caption that ends its run
    bool enabled = true;
    bool down = false;
};

// The captions of each run button, by Button: at rest, and while its run goes on.
struct RunButtonCaptions {
    std::string_view idle;
    std::string_view running;
};
inline constexpr std::array<RunButtonCaptions, 3> kRunButtonCaptions = {{
    {"监视(F1)", "停止(F1)"},
    {"演示(F2)", "终止(F2)"},
    {"循环演示(F3)", "终止循环(F3)"},
}};

constexpr std::string_view runButtonCaption(Button which, bool running)
{
    const RunButtonCaptions& captions = kRunButtonCaptions[static_cast<size_t>(which)];
    return running ? captions.running : captions.idle;
}

// The state of the main window's controls that the core owns (the three run buttons, Busy,
// the idle indicator, the status bar) and its output channels. Thread-safe; every change is
// passed on to the attached view.
class MainWindowState {
public:
    // The indicator's text before the first state change, and once the program is idle again.
    static constexpr const char* kIdleIndicatorText = "空闲中...";

    MainWindowState();

    void attachView(MainView* view);
    MainView* view() const { return m_view.load(); }

    ButtonState button(Button which) const;
    // The caption the button shows now.
    std::string caption(Button which) const;
    void setButton(Button which, const ButtonState& state);
    // Changes several controls under one lock and notifies once.
    template <typename F> void update(F change)
    {
        {
            std::lock_guard lock(m_mutex);
            change(m_buttons, m_busy, m_indicatorText, m_indicatorVisible);
        }
        if (auto* v = m_view.load())
            v->controlsChanged();
    }

    bool busy() const;
    void setBusy(bool busy);
    std::string indicatorText() const;
    bool indicatorVisible() const;
    bool mainWindowVisible() const { return m_mainVisible.load(); }
    // The indicator is visible exactly while the main window is not.
    void setMainWindowVisible(bool visible);

    // Shows the indicator exactly when the main window is hidden, with the text.
    void showIndicatorText(const std::string& text);
    // Appends the line to the log box (the view adds the line break).
    void appendLog(const std::string& text);
    // Sets the status bar's first part and logs the same text.
    void reportStatus(const std::string& text);
    void setStatusField(int field, const std::string& text);
    std::string statusField(int field) const;
    void setProgress(long long done, long long total);

private:
    mutable std::mutex m_mutex;
    std::array<ButtonState, 3> m_buttons;
    bool m_busy = false;
    std::string m_indicatorText = kIdleIndicatorText;
    bool m_indicatorVisible = false;
    std::array<std::string, 3> m_status;
    // Written under m_mutex, so that the indicator's visibility and the main window's never
    // disagree, whichever thread changes the state; read without it.
    std::atomic<bool> m_mainVisible{true};
    std::atomic<MainView*> m_view{nullptr};
};

// Local time as "H:M:S" without leading zeros, as every log line and `ColOccurredAt` use it.
std::string clockText();

} // namespace vorlen
