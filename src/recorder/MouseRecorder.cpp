#include "MouseRecorder.h"
#include "PendingDuration.h"
#include "StillTimer.h"
#include "TrimWorkingSet.h"
#include "app/AppState.h"
#include "app/RowAppender.h"

#include <string>

namespace vorlen {

namespace {

// Operation (and MonitorFlags) indexes.
constexpr int kStill = 0;
constexpr int kTrack = 1;

// The window message numbers the recorder remembers: a move, and press/release per button.
constexpr int kMoveMessage = 512;

struct ButtonConstants {
    int pressMessage;
    int releaseMessage;
    int pressOperation;
    int releaseOperation;
};

constexpr std::array<ButtonConstants, 3> kButtons = {{
    {513, 514, 2, 3}, // left
    {516, 517, 4, 5}, // right
    {519, 520, 6, 7}, // middle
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

MouseRecorder::MouseRecorder(AppState& state, StillTimer& timer) : m_state(state), m_timer(timer) {}

bool MouseRecorder::flag(int index) const
{
    return m_state.monitorFlags[index].load(std::memory_order_relaxed);
}

void MouseRecorder::resetForNewRecording()
{
    m_trackActive = false;
    m_movePoints.clear();
    m_lastActivity = 0;
    m_lastRelease = 0;
    m_lastOpRow = -1;
    m_pressRow = {-2, -2, -2};
    m_lastMessage = -3;
    // A track row index kept from an earlier recording could name a row of this one once
    // the lists were cleared, and then a release would leave its press row pending forever.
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

int MouseRecorder::appendRowAt(int operation, const char* duration, int x, int y)
{
    const int row = appendMouseRow(m_state, m_state.operationNames[operation], duration);
    m_state.mouseList.setText(row, ColXData, std::to_string(x));
    m_state.mouseList.setText(row, ColYData, std::to_string(y));
    return row;
}

void MouseRecorder::closeStillRow(int64_t duration)
{
    m_timer.stop();
    m_stillPending = false;
    settlePendingDuration(m_state.mouseList, m_stillRow, duration);
}

void MouseRecorder::closeTrack(int row, int64_t now)
{
    if (settlePendingDuration(m_state.mouseList, row, now - m_trackStart)) {
        MovePoints::Joined joined = m_movePoints.join();
        m_state.mouseList.setText(row, ColXData, std::move(joined.x));
        m_state.mouseList.setText(row, ColYData, std::move(joined.y));
    }
    m_movePoints.clear();
}

int MouseRecorder::pressButtonOfLastOpRow(int except) const
{
    for (int c = 0; c < ButtonCount; ++c)
        if (c != except && m_lastOpRow == m_pressRow[c] && flag(kButtons[c].pressOperation))
            return c;
    return -1;
}

void MouseRecorder::onMove(int64_t now, int x, int y)
{
    m_lastActivity = now;
    const bool stillOn = flag(kStill);
    const bool moveOn = flag(kTrack);
    if (moveOn)
        m_movePoints.add(x, y);
    m_lastMessage = kMoveMessage;
    if (m_trackActive) {
        if (stillOn && moveOn)
            m_timer.restart();
        return;
    }
    m_trackActive = true;
    // The timer waited 100 ms of rest before it opened the still row; they belong to it.
    if (m_stillPending && stillOn)
        closeStillRow(now - m_stillStart + StillTimer::kPeriodMs);
    m_trackStart = now;
    if (moveOn) {
        // A press held until the drag began.
        for (int b = 0; b < ButtonCount; ++b) {
            if (m_lastOpRow == m_pressRow[b]) {
                settlePendingDuration(m_state.mouseList, m_pressRow[b],
                                      m_trackStart - m_pressTime[b]);
                break;
            }
        }
    }
    if (stillOn && moveOn)
        m_timer.restart();
    if (moveOn) {
        m_trackRow = appendMouseRow(m_state, m_state.operationNames[kTrack], kPendingDuration);
        m_lastOpRow = m_trackRow;
    }
}

void MouseRecorder::onPress(int b, int64_t now, int x, int y)
{
    m_lastActivity = now;
    m_timer.stop();
    if (m_trackActive && flag(kTrack)) {
        m_trackActive = false;
        closeTrack(m_trackRow, now);
    }
    m_lastMessage = kButtons[b].pressMessage;
    if (m_stillPending && flag(kStill))
        closeStillRow(now - m_stillStart);
    // The previous press (of any button, this one included when its release went unrecorded)
    // lasted until this press.
    if (const int c = pressButtonOfLastOpRow(-1); c >= 0)
        settlePendingDuration(m_state.mouseList, m_pressRow[c], now - m_pressTime[c]);
    m_pressTime[b] = now;
    if (flag(kButtons[b].pressOperation)) {
        m_pressRow[b] = appendRowAt(kButtons[b].pressOperation, kPendingDuration, x, y);
        m_lastOpRow = m_pressRow[b];
    }
}

void MouseRecorder::onRelease(int b, int64_t now, int x, int y)
{
    m_timer.stop();
    m_lastRelease = now;
    m_holdTime = now - m_lastActivity;
    if (m_stillPending && flag(kStill))
        closeStillRow(now - m_stillStart);
    if (m_trackActive && flag(kTrack)) {
        closeTrack(m_trackRow, now);
        m_trackActive = false;
    }
    const bool releaseOn = flag(kButtons[b].releaseOperation);
    // A drag's press row was timed when the drag began.
    const bool endsInDrag = m_trackRow == m_lastOpRow && m_lastMessage == kMoveMessage;
    if (!endsInDrag && releaseOn)
        settlePendingDuration(m_state.mouseList, m_pressRow[b], m_holdTime);
    m_lastMessage = kButtons[b].releaseMessage;
    m_stillStart = now;
    // Another button's press is the last row: it lasted until this release.
    if (const int c = pressButtonOfLastOpRow(b); c >= 0)
        settlePendingDuration(m_state.mouseList, m_pressRow[c], m_stillStart - m_pressTime[c]);
    if (releaseOn)
        m_lastOpRow = appendRowAt(kButtons[b].releaseOperation, "-", x, y);
    if (flag(kStill)) {
        m_stillRow = appendRowAt(kStill, kPendingDuration, x, y);
        m_stillRowStart = now;
        m_stillPending = true;
    }
}

void MouseRecorder::openStartRow(int64_t now, int x, int y)
{
    m_stillStart = now;
    m_stillRow = appendRowAt(kStill, kPendingDuration, x, y);
    m_stillRowStart = now;
    m_stillPending = true;
}

void MouseRecorder::onStillTimer(int64_t now, int x, int y)
{
    if (!m_timer.isRunning())
        return;
    m_timer.stop();
    trimWorkingSet();
    m_stillStart = now;
    closeTrack(m_trackRow, m_stillStart);
    m_stillRow = appendRowAt(kStill, kPendingDuration, x, y);
    m_stillRowStart = now;
    m_trackActive = false;
    m_stillPending = true;
}

void MouseRecorder::settleOnStop(int64_t now)
{
    EventTable& list = m_state.mouseList;
    const int row = m_state.lastMouseRow.load();
    if (!isPending(list, row))
        return;
    const std::string operation = list.text(row, ColOperation);
    const auto& names = m_state.operationNames;
    if (operation == names[kTrack]) {
        closeTrack(row, now);
    } else if (operation == names[kStill]) {
        // From the row's own start: with "鼠标静止" unticked a release moves StillStart
        // without opening a row.
        settlePendingDuration(list, row, now - m_stillRowStart);
    } else {
        bool buttonRow = false;
        for (int i = 2; i < kOperationCount; ++i)
            buttonRow = buttonRow || operation == names[i];
        settlePendingDuration(list, row, buttonRow ? now - m_lastActivity : 0);
    }
}

} // namespace vorlen
