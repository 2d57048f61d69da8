#pragma once
#include "RowTimeline.h"
#include "app/RowFormat.h"
#include "platform/HotkeyRegistry.h"
#include "platform/InputEvent.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorlen {

class AppState;

// Turns key events into `keyboardList` rows: "按下" and "弹起" rows named after the key and
// "键盘空闲" rows for the time no key is held. Several keys may be held at once; each row
// lasts until the next key event that writes a row (RowTimeline). The program's own hotkeys
// leave no trace: neither the key nor the modifier presses that began it, nor their releases,
// so that a replay never quits or stops the program. Runs on the event-loop thread only.
class KeyboardRecorder {
public:
    explicit KeyboardRecorder(AppState& state);

    // The hook procedure: one key event at time `now` (ms). Does nothing while
    // `keyboardCaptureOff` is set or `keyboard-all` is off.
    void handle(const InputEvent& event, int64_t now);

    // Monitor::startMonitoring: the first pending "键盘空闲" row.
    void openStartRow(int64_t now);
    // Monitor::stopMonitoring: the open row gets the time since it started.
    void settleOnStop(int64_t now);
    // One of the program's hotkeys fired. Its press may reach the recorder before or after
    // the hotkey's own connection reports it (an exit may even come first), so the modifier
    // rows go now and the key's press, if it is still to come, is dropped.
    void hotkeyFired(HotkeyKey key);

private:
    static constexpr int kCodeCount = 256;

    void resetForNewRecording();
    void onPress(int k, int64_t t);
    void onRelease(int k, int64_t t);
    // Appends a row at `t`, which closes the open row; a row that `lasts` stays open until
    // the next one, any other is written with "-".
    int appendRow(std::string_view operation, int64_t t, bool lasts);
    int appendKeyRow(KeyAction action, int k, int64_t t, bool lasts);
    unsigned heldModifiers() const;
    // Takes the press rows of the held modifier keys in `modifiers` out of the list, as if
    // they had not been pressed.
    void withdrawModifierPresses(unsigned modifiers);
    void withdrawPressRow(int k);

    AppState& m_state;
    RowTimeline m_timeline;
    std::array<bool, kCodeCount> m_down{};
    std::array<int, kCodeCount> m_pressRow{}; // the press row of each held key
    // Hotkey presses to drop: the hotkey fired before its press arrived.
    std::array<bool, kCodeCount> m_dropNextPress{};
    // Hotkey keys whose press was dropped and are still down.
    std::array<bool, kCodeCount> m_dropped{};
    int m_keysDown = 0;
};

} // namespace vorlen
