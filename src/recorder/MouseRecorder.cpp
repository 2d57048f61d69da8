#include "MouseRecorder.h"
#include "PendingDuration.h"
#include "StillTimer.h"
#include "app/AppState.h"
#include "app/RowAppender.h"
#include "platform/TrimWorkingSet.h"

#include <optional>
#include <string>

namespace vorlen {

namespace {

struct ButtonOperations {
    MouseOperation press;
    MouseOperation release;
};

// The operations of a recorded button; none for the buttons no row is written for.
std::optional<ButtonOperations> operationsOf(MouseButton button)
{
    switch (button) {
    case MouseButton::Left:
        return ButtonOperations{MouseOperation::LeftPress, MouseOperation::LeftRelease};
    case MouseButton::Right:
        return ButtonOperations{MouseOperation::RightPress, MouseOperation::RightRelease};
    case MouseButton::Middle:
        return ButtonOperations{MouseOperation::MiddlePress, MouseOperation::MiddleRelease};
    case MouseButton::Other:
        break;
    }
    return std::nullopt;
}

} // namespace

MouseRecorder::MouseRecorder(AppState& state, StillTimer& timer, WindowQuery* windows)
    : m_state(state), m_timer(timer), m_tagger(windows), m_timeline(state.mouseList)
{
}

bool MouseRecorder::flag(MouseOperation operation) const
{
    return m_state.monitorFlags[monitorFlagOf(operation)].load(std::memory_order_relaxed);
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
        if (const auto button = operationsOf(event.button))
            onPress(button->press, now, event.x, event.y);
        break;
    case InputEventKind::MouseUp:
        if (const auto button = operationsOf(event.button))
            onRelease(button->release, now, event.x, event.y);
        break;
    default:
        break;
    }
}

int MouseRecorder::appendRow(MouseOperation operation, int64_t now, bool lasts)
{
    if (m_timeline.openRow() == m_trackRow)
        writeTrackPoints(); // a track row closed while its run goes on (moves unticked)
    m_timeline.closeAt(now);
    const int row =
        appendMouseRow(m_state, operationName(operation), lasts ? kPendingDuration : kNoWait);
    if (lasts)
        m_timeline.open(row, now);
    return row;
}

int MouseRecorder::appendRowAt(MouseOperation operation, int64_t now, bool lasts, int x, int y)
{
    const int row = appendRow(operation, now, lasts);
    m_state.mouseList.setText(row, ColXData, std::to_string(x));
    m_state.mouseList.setText(row, ColYData, std::to_string(y));
    return row;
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
    const bool stillOn = flag(MouseOperation::Still);
    const bool moveOn = flag(MouseOperation::Track);
    m_lastMove = now;
    if (!m_trackActive) {
        // With moves unticked the run never ends (nothing would end it): the time spent
        // moving stays in the row before, up to the next press.
        m_trackActive = true;
        m_trackStart = now;
        if (moveOn) {
            m_trackRow = appendRow(MouseOperation::Track, now, true);
            m_tagger.tag(m_state.mouseList, m_trackRow, x, y);
        }
    }
    if (moveOn)
        m_movePoints.add(x, y, now - m_trackStart);
    if (stillOn && moveOn)
        m_timer.restart();
}

void MouseRecorder::onPress(MouseOperation operation, int64_t now, int x, int y)
{
    m_timer.stop();
    if (m_trackActive && flag(MouseOperation::Track))
        endRun();
    if (flag(operation))
        m_tagger.tag(m_state.mouseList, appendRowAt(operation, now, true, x, y), x, y);
}

void MouseRecorder::onRelease(MouseOperation operation, int64_t now, int x, int y)
{
    m_timer.stop();
    if (m_trackActive && flag(MouseOperation::Track))
        endRun();
    const bool stillOn = flag(MouseOperation::Still);
    // The still row after a release holds the time that follows it; without one the release
    // row holds it itself.
    if (flag(operation))
        m_tagger.tag(m_state.mouseList, appendRowAt(operation, now, !stillOn, x, y), x, y);
    if (stillOn)
        appendRowAt(MouseOperation::Still, now, true, x, y);
}

void MouseRecorder::openStartRow(int64_t now, int x, int y)
{
    appendRowAt(MouseOperation::Still, now, true, x, y);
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
    appendRowAt(MouseOperation::Still, now, true, x, y);
}

void MouseRecorder::settleOnStop(int64_t now)
{
    if (m_trackActive)
        endRun();
    m_timeline.closeAt(now);
}

} // namespace vorlen
