#include "KeyboardRecorder.h"
#include "KeyNames.h"
#include "PendingDuration.h"
#include "app/AppState.h"
#include "app/RowAppender.h"
#include "platform/VirtualKeys.h"

namespace vorlen {

namespace {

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

int KeyboardRecorder::appendRow(std::string_view operation, int64_t t, bool lasts)
{
    m_timeline.closeAt(t);
    const int row = appendKeyboardRow(m_state, operation, lasts ? kPendingDuration : kNoWait);
    if (lasts)
        m_timeline.open(row, t);
    return row;
}

void KeyboardRecorder::appendKeyRow(KeyAction action, int k, int64_t t, bool lasts)
{
    const std::string_view verb = action == KeyAction::Press ? kKeyPressVerb : kKeyReleaseVerb;
    const int row = appendRow(std::string(verb) + keyName(k), t, lasts);
    m_state.keyboardList.setText(row, ColXData, std::to_string(static_cast<int>(action)));
    m_state.keyboardList.setText(row, ColYData, std::to_string(k));
}

void KeyboardRecorder::onPress(int k, int64_t t)
{
    if (m_down[static_cast<size_t>(k)])
        return; // auto-repeat
    m_down[static_cast<size_t>(k)] = true;
    ++m_keysDown;
    appendKeyRow(KeyAction::Press, k, t, true);
}

void KeyboardRecorder::onRelease(int k, int64_t t)
{
    if (!m_down[static_cast<size_t>(k)])
        return; // its press was not recorded
    m_down[static_cast<size_t>(k)] = false;
    --m_keysDown;
    const bool idle = m_keysDown == 0;
    // The idle row after the last release starts at once and holds the time.
    appendKeyRow(KeyAction::Release, k, t, !idle);
    if (idle)
        appendRow(kKeyboardIdle, t, true);
}

void KeyboardRecorder::openStartRow(int64_t now)
{
    appendRow(kKeyboardIdle, now, true);
}

void KeyboardRecorder::settleOnStop(int64_t now)
{
    m_timeline.closeAt(now);
}

} // namespace vorlen
