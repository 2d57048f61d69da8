#include "KeyboardRecorder.h"
#include "KeyNames.h"
#include "PendingDuration.h"
#include "app/AppState.h"
#include "app/RowAppender.h"
#include "app/RowView.h"

#include <algorithm>
#include <vector>

namespace vorlen {

namespace {

bool isKeyCode(int k)
{
    return k >= 1 && k <= 254;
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
    m_dropNextPress.fill(false);
    m_dropped.fill(false);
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
    if (!isKeyCode(k))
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

int KeyboardRecorder::appendKeyRow(KeyAction action, int k, int64_t t, bool lasts)
{
    const std::string_view verb = action == KeyAction::Press ? kKeyPressVerb : kKeyReleaseVerb;
    const int row = appendRow(std::string(verb) + keyName(k), t, lasts);
    m_state.keyboardList.setText(row, ColXData, std::to_string(static_cast<int>(action)));
    m_state.keyboardList.setText(row, ColYData, std::to_string(k));
    return row;
}

void KeyboardRecorder::onPress(int k, int64_t t)
{
    const auto key = static_cast<size_t>(k);
    if (m_down[key] || m_dropped[key])
        return; // auto-repeat
    const std::optional<HotkeyKey> hotkey = m_state.ownHotkeys.firing(k, heldModifiers());
    if (hotkey || m_dropNextPress[key]) {
        m_dropNextPress[key] = false;
        m_dropped[key] = true;
        if (hotkey)
            withdrawModifierPresses(hotkey->modifiers);
        return;
    }
    m_down[key] = true;
    ++m_keysDown;
    m_pressRow[key] = appendKeyRow(KeyAction::Press, k, t, true);
}

void KeyboardRecorder::onRelease(int k, int64_t t)
{
    m_dropped[static_cast<size_t>(k)] = false;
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

unsigned KeyboardRecorder::heldModifiers() const
{
    unsigned held = 0;
    for (int k = 0; k < kCodeCount; ++k)
        if (m_down[static_cast<size_t>(k)])
            held |= modifierOfKey(k);
    return held;
}

void KeyboardRecorder::hotkeyFired(HotkeyKey key)
{
    if (m_state.keyboardCaptureOff.load() || !isKeyCode(key.vk))
        return;
    const auto k = static_cast<size_t>(key.vk);
    if (m_dropped[k])
        return; // its press came first and was dropped then
    withdrawModifierPresses(key.modifiers);
    m_dropNextPress[k] = true;
}

void KeyboardRecorder::withdrawModifierPresses(unsigned modifiers)
{
    if (modifiers == 0)
        return;
    std::vector<int> keys;
    for (int k = 0; k < kCodeCount; ++k)
        if (m_down[static_cast<size_t>(k)] && (modifierOfKey(k) & modifiers))
            keys.push_back(k);
    // The latest row first, so the rows still to go keep their indexes.
    std::sort(keys.begin(), keys.end(), [this](int a, int b) {
        return m_pressRow[static_cast<size_t>(a)] > m_pressRow[static_cast<size_t>(b)];
    });
    for (int k : keys)
        withdrawPressRow(k);
}

void KeyboardRecorder::withdrawPressRow(int k)
{
    const auto key = static_cast<size_t>(k);
    m_down[key] = false;
    --m_keysDown;
    const int row = m_pressRow[key];
    // The user may have edited the list meanwhile (a recording started by the button leaves
    // it editable): only the row this recorder wrote goes.
    const KeyRowView cells = KeyRowView::of(m_state.keyboardList.row(row));
    if (row < 1 || cells.action != KeyAction::Press || cells.virtualKey != k)
        return;
    m_timeline.foldIntoPrevious(row);
    m_state.keyboardEvents.remove(row);
    for (int& pressRow : m_pressRow)
        if (pressRow > row)
            --pressRow;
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
