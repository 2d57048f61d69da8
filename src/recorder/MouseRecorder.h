#pragma once
#include "MovePoints.h"
#include "RowTimeline.h"
#include "WindowTagger.h"
#include "app/RowFormat.h"
#include "platform/InputEvent.h"

#include <cstdint>

namespace vorlen {

class AppState;
class StillTimer;

// Turns mouse events into `mouseList` rows. Each row lasts until the next row of the list
// starts (RowTimeline); a run of moves becomes one track row carrying its points and their
// times, ended by a button event, by the still timer or by the stop. Runs on the event-loop
// thread only.
class MouseRecorder {
public:
    // `windows` (may be null) tells which window a button row or a track's first point is over.
    MouseRecorder(AppState& state, StillTimer& timer, WindowQuery* windows = nullptr);

    // The hook procedure: one mouse event at time `now` (ms). Wheel and extra buttons are
    // passed over. Does nothing while `mouseCaptureOff` is set.
    void handle(const InputEvent& event, int64_t now);

    // Monitor::startMonitoring: the first pending "鼠标静止" row, at the cursor position.
    void openStartRow(int64_t now, int x, int y);
    // When the mouse has rested for the still timer's period: the last move's time plus the
    // period. The timer fires on the event loop somewhat later; the rest began here.
    int64_t restReachedAt() const;
    // The still timer fired: the mouse rested since `now` - period; ends the track and opens a
    // still row at `now`.
    void onStillTimer(int64_t now, int x, int y);
    // Monitor::stopMonitoring: the open row gets its duration (and a track its points).
    void settleOnStop(int64_t now);

private:
    bool flag(MouseOperation operation) const;
    void resetForNewRecording();
    void onMove(int64_t now, int x, int y);
    void onPress(MouseOperation operation, int64_t now, int x, int y);
    void onRelease(MouseOperation operation, int64_t now, int x, int y);
    // The run of moves is over: its points go into the track row if that row is still open.
    void endRun();
    void writeTrackPoints();
    // Appends a row at `now`, which closes the open row; a row that `lasts` stays open until
    // the next one, any other is written with "-".
    int appendRow(MouseOperation operation, int64_t now, bool lasts);
    // Returns the row.
    int appendRowAt(MouseOperation operation, int64_t now, bool lasts, int x, int y);

    AppState& m_state;
    StillTimer& m_timer;
    WindowTagger m_tagger;
    RowTimeline m_timeline;

    bool m_trackActive = false;
    MovePoints m_movePoints;
    int64_t m_trackStart = 0;
    int64_t m_lastMove = 0;
    int m_trackRow = -1;
};

} // namespace vorlen
