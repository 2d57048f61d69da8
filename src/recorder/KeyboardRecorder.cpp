#include "KeyboardRecorder.h"
#include "KeyNames.h"
#include "PendingDuration.h"
#include "app/AppState.h"
#include "app/RowAppender.h"
#include "platform/VirtualKeys.h"

namespace vorlen {

namespace {

constexpr const char* kIdle = "键盘空闲";
// Written for the last release: the idle row after it starts at once and holds the time.
constexpr const char* kNoWait = "-";

bool isOwnHotkey(int code)
{
    return code >= vk::kF1 && code <= vk::kF4;
}

} // namespace

KeyboardRecorder::KeyboardRecorder(AppState& state) : m_state(state), m_timeline(state.keyboardList)
{
}

void KeyboardRecorder::resetForNewRecording()
{
    // A key released that was held before the start writes no row.
    m_keysDown = 0;
    m_down.fill(false);
}

void KeyboardRecorder::handle(const InputEvent& event, int64_t now)
{
    if (m_state.keyboardCaptureStarting.load()) {
        m_state.keyboardCaptureStarting = false;
        m_state.keyboardCaptureOff = false;
        resetForNewRecording();
    }
    if (m_state.keyboardCaptureOff.load() ||
        !m_state.monitorFlags[kKeyboardFlag].load(std::memory_order_relaxed))
        return;
    const int k = event.vk;
    if (k < 1 || k > 254 || isOwnHotkey(k))
        return;
    if (event.kind == InputEventKind::KeyUp)
        onRelease(k, now);
    else if (event.kind == InputEventKind::KeyDown)
        onPress(k, now);
}

int KeyboardRecorder::appendRow(const std::string& operation, int64_t t, bool lasts)
{
    m_timeline.closeAt(t);
    const int row = appendKeyboardRow(m_state, operation, lasts ? kPendingDuration : kNoWait);
    if (lasts)
        m_timeline.open(row, t);
    return row;
}

void KeyboardRecorder::appendKeyRow(const char* verb, const char* xData, int k, int64_t t,
                                    bool lasts)
{
    const int row = appendRow(verb + keyName(k), t, lasts);
    m_state.keyboardList.setText(row, ColXData, xData);
    m_state.keyboardList.setText(row, ColYData, std::to_string(k));
}

void KeyboardRecorder::onPress(int k, int64_t t)
{
    if (m_down[static_cast<size_t>(k)])
        return; // auto-repeat
    m_down[static_cast<size_t>(k)] = true;
    ++m_keysDown;
    appendKeyRow("按下", "1", k, t, true);
}

void KeyboardRecorder::onRelease(int k, int64_t t)
{
    if (!m_down[static_cast<size_t>(k)])
        return; // its press was not recorded
    m_down[static_cast<size_t>(k)] = false;
    --m_keysDown;
    const bool idle = m_keysDown == 0;
    appendKeyRow("弹起", "2", k, t, !idle);
    if (idle)
        appendRow(kIdle, t, true);
}

void KeyboardRecorder::openStartRow(int64_t now)
{
    appendRow(kIdle, now, true);
}

void KeyboardRecorder::settleOnStop(int64_t now)
{
    m_timeline.closeAt(now);
}

} // namespace vorlen
