#pragma once
#include "platform/InputEvent.h"

#include <array>
#include <cstdint>

namespace vorlen {

class AppState;

// Turns key events into KeyboardList rows: "按下" and "弹起" rows named after the key and
// "键盘空闲" rows for the time no key is held. Several keys may be held at once; per-key
// state gives each press row the time to the next key event. F1 to F4, the program's own
// hotkeys, leave no trace. Runs on the event-loop thread only.
class KeyboardRecorder {
public:
    explicit KeyboardRecorder(AppState& state);

    // The hook procedure: one key event at time `now` (ms). Does nothing while
    // KeyboardCaptureOff is set or `keyboard-all` is off.
    void handle(const InputEvent& event, int64_t now);

    // StartMonitoring: the first pending "键盘空闲" row.
    void openStartRow(int64_t now);
    // StopMonitoring: a pending press or idle row gets the time since it was written; a
    // pending release row keeps "...".
    void settleOnStop(int64_t now);

private:
    static constexpr int kCodeCount = 256;

    struct KeyState {
        bool down = false;
        bool durationSet = false;
        int64_t pressTime = 0;
        int pressRow = -1;
    };

    void resetForNewRecording();
    void settlePendingRows(int64_t t);
    void onPress(int k, int64_t t);
    void onRelease(int k, int64_t t);
    void giveDuration(int k, int64_t t);
    int appendKeyRow(const char* verb, const char* xData, int k, const char* duration);

    AppState& m_state;
    std::array<KeyState, kCodeCount> m_keys{};
    int m_keysDown = 0;
    int m_pendingReleaseRow = -1;
    bool m_releasePending = false;
    int m_idleRow = -1;
    bool m_idlePending = false;
    int64_t m_idleStart = 0;
    int64_t m_lastKeyEventTime = 0;
    int64_t m_lastRowStart = 0; // when the last press or idle row was written
    int m_lastKey = 0;
};

} // namespace vorlen
