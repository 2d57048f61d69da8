#include "MouseRecorder.h"
#include "PendingDuration.h"
#include "StillTimer.h"
#include "app/AppState.h"
#include "app/RowAppender.h"
#include "platform/TrimWorkingSet.h"

#include <array>
#include <string>

namespace vorlen {

namespace {

// Written for a row that takes no time of its own: the row after it starts at once.
constexpr const char* kNoWait = "-";

struct ButtonOperations {
    int press;
    int release;
};

constexpr std::array<ButtonOperations, 3> kButtons = {{
    {2, 3}, // left
    {4, 5}, // right
    {6, 7}, // middle
}};

int buttonIndex(MouseButton button)
{
    switch (button) {
    case MouseButton::Left:
        return 0;
    case MouseButton::Right:
        return 1;
    case MouseButton::Middle:
        return 2;
    case MouseButton::Other:
        break;
    }
    return -1;
}

} // namespace

MouseRecorder::MouseRecorder(AppState& state, StillTimer& timer)
    : m_state(state), m_timer(timer), m_timeline(state.mouseList)
{
}

bool MouseRecorder::flag(int index) const
{
    return m_state.monitorFlags[index].load(std::memory_order_relaxed);
}

void MouseRecorder::resetForNewRecording()
{
    m_trackActive = false;
    m_movePoints.clear();
    // A track row index kept from an earlier recording could name a row of this one once
    // the lists were cleared.
    m_trackRow = -1;
}

void MouseRecorder::handle(const InputEvent& event, int64_t now)
{
    if (m_state.mouseCaptureStarting.load()) {
        m_state.mouseCaptureStarting = false;
        resetForNewRecording();
        m_state.mouseCaptureOff = false;
    }
    if (m_state.mouseCaptureOff.load())
        return;
    switch (event.kind) {
    case InputEventKind::MouseMove:
        onMove(now, event.x, event.y);
        break;
    case InputEventKind::MouseDown:
        if (const int b = buttonIndex(event.button); b >= 0)
            onPress(b, now, event.x, event.y);
        break;
    case InputEventKind::MouseUp:
        if (const int b = buttonIndex(event.button); b >= 0)
            onRelease(b, now, event.x, event.y);
        break;
    default:
        break;
    }
}

int MouseRecorder::appendRow(int operation, int64_t now, bool lasts)
{
    if (m_timeline.openRow() == m_trackRow)
        writeTrackPoints(); // a track row closed while its run goes on (moves unticked)
    m_timeline.closeAt(now);
    const int row = appendMouseRow(m_state, m_state.operationNames[operation],
                                   lasts ? kPendingDuration : kNoWait);
    if (lasts)
        m_timeline.open(row, now);
    return row;
}

void MouseRecorder::appendRowAt(int operation, int64_t now, bool lasts, int x, int y)
{
    const int row = appendRow(operation, now, lasts);
    m_state.mouseList.setText(row, ColXData, std::to_string(x));
    m_state.mouseList.setText(row, ColYData, std::to_string(y));
}

void MouseRecorder::writeTrackPoints()
{
    if (m_trackRow >= 0 && m_timeline.openRow() == m_trackRow && !m_movePoints.empty()) {
        MovePoints::Joined joined = m_movePoints.join();
        EventTable& list = m_state.mouseList;
        list.setText(m_trackRow, ColXData, std::move(joined.x));
        list.setText(m_trackRow, ColYData, std::move(joined.y));
        if (list.columnCount() > ColPointTimes)
            list.setText(m_trackRow, ColPointTimes, std::move(joined.times));
    }
    m_movePoints.clear();
}

void MouseRecorder::endRun()
{
    m_trackActive = false;
    writeTrackPoints();
}

void MouseRecorder::onMove(int64_t now, int x, int y)
{
    const bool stillOn = flag(kStillOperation);
    const bool moveOn = flag(kTrackOperation);
    m_lastMove = now;
    if (!m_trackActive) {
        // With moves unticked the run never ends (nothing would end it): the time spent
        // moving stays in the row before, up to the next press.
        m_trackActive = true;
        m_trackStart = now;
        if (moveOn)
            m_trackRow = appendRow(kTrackOperation, now, true);
    }
    if (moveOn)
        m_movePoints.add(x, y, now - m_trackStart);
    if (stillOn && moveOn)
        m_timer.restart();
}

void MouseRecorder::onPress(int b, int64_t now, int x, int y)
{
    m_timer.stop();
    if (m_trackActive && flag(kTrackOperation))
        endRun();
    const int operation = kButtons[static_cast<size_t>(b)].press;
    if (flag(operation))
        appendRowAt(operation, now, true, x, y);
}

void MouseRecorder::onRelease(int b, int64_t now, int x, int y)
{
    m_timer.stop();
    if (m_trackActive && flag(kTrackOperation))
        endRun();
    const bool stillOn = flag(kStillOperation);
    const int operation = kButtons[static_cast<size_t>(b)].release;
    // The still row after a release holds the time that follows it; without one the release
    // row holds it itself.
    if (flag(operation))
        appendRowAt(operation, now, !stillOn, x, y);
    if (stillOn)
        appendRowAt(kStillOperation, now, true, x, y);
}

void MouseRecorder::openStartRow(int64_t now, int x, int y)
{
    appendRowAt(kStillOperation, now, true, x, y);
}

int64_t MouseRecorder::restReachedAt() const
{
    return m_lastMove + StillTimer::kPeriodMs;
}

void MouseRecorder::onStillTimer(int64_t now, int x, int y)
{
    if (!m_timer.isRunning())
        return;
    m_timer.stop();
    trimWorkingSet();
    endRun();
    appendRowAt(kStillOperation, now, true, x, y);
}

void MouseRecorder::settleOnStop(int64_t now)
{
    if (m_trackActive)
        endRun();
    m_timeline.closeAt(now);
}

} // namespace vorlen
