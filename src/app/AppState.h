#pragma once
#include "DelayMode.h"
#include "EventList.h"
#include "EventTable.h"
#include "MainWindowState.h"
#include "OwnHotkeys.h"
#include "RowFormat.h"
#include "RunController.h"
#include "UnsavedChanges.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace vorlen {

class Clock;
class SettingsStore;

// The check marks of the "设置" menu: the live values of the settings.
struct MenuChecks {
    std::atomic<bool> mouseKeyboardSync{false}; // "鼠键同步"
    std::atomic<bool> followWindows{false};     // "跟随窗口"
    std::atomic<bool> colourMarking{false};     // "颜色标记"
    std::atomic<bool> tickTimeSource{false}; // "windows启动至今时间(毫秒)" (else system time)
    std::atomic<bool> aero{false};           // "加载Aero"
    std::atomic<int> skin{0};                // 0, 1, or none
};

// A string several threads read and the GUI thread writes.
class SharedText {
public:
    std::string get() const
    {
        std::lock_guard lock(m_mutex);
        return m_text;
    }
    void set(std::string text)
    {
        std::lock_guard lock(m_mutex);
        m_text = std::move(text);
    }

private:
    mutable std::mutex m_mutex;
    std::string m_text;
};

// The process-wide state the program's parts share. One instance per process (tests build
// their own); passed to whoever needs it, never reached through a global.
class AppState {
public:
    AppState(Clock& clock, SettingsStore& settings);
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    EventTable& list(ListKind kind);
    // The row operations that keep Sequence and Peer right; none for the other lists.
    EventList* events(ListKind kind);

    Clock& clock;
    SettingsStore& settings;

    EventTable mouseList{ListKind::Mouse};
    EventTable keyboardList{ListKind::Keyboard};
    EventTable subList{ListKind::Sub};
    EventTable policyMouseList{ListKind::PolicyMouse};
    EventTable policyKeyboardList{ListKind::PolicyKeyboard};
    EventList mouseEvents{mouseList, keyboardList};
    EventList keyboardEvents{keyboardList, mouseList};

    std::array<std::atomic<bool>, kMonitorFlagCount> monitorFlags{};

    std::atomic<bool> mouseCaptureOff{true};
    std::atomic<bool> keyboardCaptureOff{true};
    std::atomic<bool> mouseCaptureStarting{false};
    std::atomic<bool> keyboardCaptureStarting{false};
    std::atomic<int> lastMouseRow{-1};
    std::atomic<int> lastKeyboardRow{-1};
    // The desktop as grabbed: its size and where its top-left pixel lies (negative on a
    // Windows virtual screen with monitors left of or above the primary one).
    std::atomic<int> screenLeft{0};
    std::atomic<int> screenTop{0};
    std::atomic<int> screenWidth{0};
    std::atomic<int> screenHeight{0};
    std::atomic<DelayMode> delayMode{DelayMode::Program};
    // The window's replay speed (recorded times are divided by it) and the passes of a loop
    // (0: until stopped), both chosen in the "延时方式" window.
    std::atomic<double> playSpeed{1.0};
    std::atomic<int> loopPasses{0};
    // How long a followed row waits for its window when its policy sets no timeout (seconds).
    std::atomic<int> windowWaitSeconds{10};
    // True from the start of a demonstration until it has ended; menus refuse to open.
    std::atomic<bool> playbackActive{false};

    // Rows of the two visible lists that no file has yet.
    UnsavedChanges unsaved{mouseList, keyboardList};

    MenuChecks menu;
    OwnHotkeys ownHotkeys;
    MainWindowState window;
    RunController run{window, mouseList, keyboardList};
    SharedText currentScriptPath;
    std::array<uint8_t, 16> scriptKey{};
};

} // namespace vorlen
