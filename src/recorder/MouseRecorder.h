#pragma once
#include "MovePoints.h"
#include "platform/InputEvent.h"

#include <array>
#include <cstdint>

namespace vorlen {

class AppState;
class StillTimer;

// Turns mouse events into MouseList rows. Each row stays pending ("...") until the next
// event gives its duration; a run of moves becomes one track row, closed by a button event,
// by the still timer or by the stop. Runs on the event-loop thread only.
class MouseRecorder {
public:
    MouseRecorder(AppState& state, StillTimer& timer);

    // The hook procedure: one mouse event at time `now` (ms). Wheel and extra buttons are
    // passed over. Does nothing while MouseCaptureOff is set.
    void handle(const InputEvent& event, int64_t now);

    // StartMonitoring: the first pending "鼠标静止" row, at the cursor position.
    void openStartRow(int64_t now, int x, int y);
    // OnStillTimer: the mouse rested 100 ms; closes the track and opens a still row.
    void onStillTimer(int64_t now, int x, int y);
    // StopMonitoring: the last mouse row, if pending, gets its duration.
    void settleOnStop(int64_t now);

private:
    enum Btn { Left = 0, Right = 1, Middle = 2, ButtonCount = 3 };

    bool flag(int index) const;
    void resetForNewRecording();
    void onMove(int64_t now, int x, int y);
    void onPress(int b, int64_t now, int x, int y);
    void onRelease(int b, int64_t now, int x, int y);
    void closeStillRow(int64_t duration);
    // CloseTrack: the track row gets its duration from TrackStart and its points.
    void closeTrack(int row, int64_t now);
    // The press row of a button that is the last operation row, if that button's press
    // flag is on; -1 when there is none. `except` is skipped.
    int pressButtonOfLastOpRow(int except) const;
    int appendRowAt(int operation, const char* duration, int x, int y);

    AppState& m_state;
    StillTimer& m_timer;

    bool m_trackActive = false;
    MovePoints m_movePoints;
    int64_t m_trackStart = 0;
    int m_trackRow = -1;
    bool m_stillPending = false;
    int m_stillRow = -1;
    int64_t m_stillStart = 0;
    int64_t m_stillRowStart = 0; // when the pending still row was written
    int64_t m_lastActivity = 0;
    int64_t m_lastRelease = 0;
    int64_t m_holdTime = 0;
    int m_lastOpRow = -1;
    std::array<int, ButtonCount> m_pressRow{-2, -2, -2};
    std::array<int64_t, ButtonCount> m_pressTime{};
    int m_lastMessage = -3;
};

} // namespace vorlen
