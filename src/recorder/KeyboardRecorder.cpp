#include "KeyboardRecorder.h"
#include "KeyNames.h"
#include "PendingDuration.h"
#include "app/AppState.h"
#include "app/RowAppender.h"
#include "platform/VirtualKeys.h"

#include <algorithm>
#include <string>

namespace vorlen {

namespace {

bool isOwnHotkey(int code)
{
    return code >= vk::kF1 && code <= vk::kF4;
}

} // namespace

KeyboardRecorder::KeyboardRecorder(AppState& state) : m_state(state) {}

void KeyboardRecorder::resetForNewRecording()
{
    m_keysDown = 0;
    m_releasePending = false;
    // Row indexes of -1 name no row, so a key released that was held before the start
    // can never touch a row of the list.
    m_keys.fill(KeyState{});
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
    else
        return;
    m_lastKey = k;
}

void KeyboardRecorder::settlePendingRows(int64_t t)
{
    EventTable& list = m_state.keyboardList;
    if (m_keysDown == 0 && m_idlePending) {
        m_idlePending = false;
        settlePendingDuration(list, m_idleRow, t - m_idleStart);
    } else if (m_releasePending) {
        m_releasePending = false;
        settlePendingDuration(list, m_pendingReleaseRow, t - m_lastKeyEventTime);
    }
}

void KeyboardRecorder::giveDuration(int k, int64_t t)
{
    KeyState& key = m_keys[k];
    settlePendingDuration(m_state.keyboardList, key.pressRow, t - key.pressTime);
    key.durationSet = true;
}

int KeyboardRecorder::appendKeyRow(const char* verb, const char* xData, int k, const char* duration)
{
    const int row = appendKeyboardRow(m_state, verb + keyName(k), duration);
    m_state.keyboardList.setText(row, ColXData, xData);
    m_state.keyboardList.setText(row, ColYData, std::to_string(k));
    return row;
}

void KeyboardRecorder::onPress(int k, int64_t t)
{
    KeyState& key = m_keys[k];
    if (key.down)
        return; // auto-repeat
    key.down = true;
    settlePendingRows(t);
    ++m_keysDown;
    // Another key is held: the last key's press row lasted until this press (left alone
    // when already timed, e.g. the last key was released meanwhile).
    if (m_keysDown > 1)
        giveDuration(m_lastKey, t);
    key.pressTime = t;
    key.durationSet = false;
    key.pressRow = appendKeyRow("按下", "1", k, kPendingDuration);
    m_lastRowStart = t;
    m_lastKeyEventTime = t;
}

void KeyboardRecorder::onRelease(int k, int64_t t)
{
    settlePendingRows(t);
    KeyState& key = m_keys[k];
    if (key.down) {
        key.down = false;
        m_keysDown = std::max(0, m_keysDown - 1);
        if (key.durationSet) {
            // k's press row ended at a later press; the row now waiting is the last key's.
            if (!m_keys[m_lastKey].durationSet)
                giveDuration(m_lastKey, t);
        } else {
            giveDuration(k, t);
        }
        // The last release is written with "-" at once: the idle row after it waits instead.
        const bool lastKeyUp = m_keysDown == 0;
        const int row = appendKeyRow("弹起", "2", k, lastKeyUp ? "-" : kPendingDuration);
        if (!lastKeyUp) {
            m_pendingReleaseRow = row;
            m_releasePending = true;
        } else {
            m_idleStart = t;
            m_idleRow = appendKeyboardRow(m_state, "键盘空闲", kPendingDuration);
            m_idlePending = true;
            m_lastRowStart = t;
        }
    }
    m_lastKeyEventTime = t;
}

void KeyboardRecorder::openStartRow(int64_t now)
{
    m_idleStart = now;
    m_idleRow = appendKeyboardRow(m_state, "键盘空闲", kPendingDuration);
    m_idlePending = true;
    m_lastRowStart = now;
}

void KeyboardRecorder::settleOnStop(int64_t now)
{
    EventTable& list = m_state.keyboardList;
    const int row = m_state.lastKeyboardRow.load();
    if (!isPending(list, row))
        return;
    const std::string operation = list.text(row, ColOperation);
    // Measured from the row's own start: for a held key's press row that is its press, not
    // the start of the idle time before it, which the idle row already holds.
    if (operation.starts_with("按下") || operation.starts_with("键盘"))
        settlePendingDuration(list, row, now - m_lastRowStart);
}

} // namespace vorlen
