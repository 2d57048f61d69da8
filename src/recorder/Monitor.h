#pragma once
#include "KeyboardRecorder.h"
#include "MouseRecorder.h"
#include "platform/InputInjector.h"

#include <cstdint>
#include <functional>

namespace vorlen {

class AppState;
class InputCapture;
class StillTimer;
class WindowQuery;

// Starts and stops recordings and feeds the two recorders: the monitor button "monitorButton",
// the F1 hotkey, the still timer and the captured events all come here, on the event-loop
// thread.
class Monitor {
public:
    using CursorSource = std::function<CursorPos()>;

    // `cursor` tells where the pointer is when a row is opened without an event (the start,
    // a rest). `capture` (may be null) is asked for the keys it could not name; `windows`
    // (may be null) for the window a button row or a track's first point is over.
    Monitor(AppState& state, StillTimer& timer, CursorSource cursor,
            InputCapture* capture = nullptr, WindowQuery* windows = nullptr);

    // The capture handler: one event, timed by its own timestamp.
    void handleEvent(const InputEvent& event);
    // The still timer fired.
    void onStillTimer();

    // A click on the two-state button flips it and starts or stops.
    // The view shows the button state from MainWindowState; it must not flip it itself.
    void toggleFromButton();
    // The F1 hotkey: ignored while the button is disabled (a playback runs).
    void toggleFromHotkey();

    // One of the program's hotkeys fired: it leaves no rows in a recording.
    void hotkeyFired(HotkeyKey key) { m_keyboard.hotkeyFired(key); }

    void startMonitoring();
    void stopMonitoring();
    bool isMonitoring() const { return m_monitoring; }

private:
    // Times of events, timer and stop taken in one non-decreasing sequence: an event that
    // arrives after a later timer tick counts as happening at that tick, so no duration is
    // ever negative.
    int64_t recorderTime(int64_t t);
    int64_t clockTime();
    // A recording cannot start without capture: says so instead of pretending to record.
    bool reportsCaptureUnavailable();

    AppState& m_state;
    StillTimer& m_timer;
    CursorSource m_cursor;
    InputCapture* m_capture;
    MouseRecorder m_mouse;
    KeyboardRecorder m_keyboard;
    int64_t m_lastTime = 0;
    bool m_monitoring = false;
};

} // namespace vorlen
