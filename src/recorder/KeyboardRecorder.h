#pragma once
#include "RowTimeline.h"
#include "app/RowFormat.h"
#include "platform/InputEvent.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorlen {

class AppState;

// Turns key events into `keyboardList` rows: "按下" and "弹起" rows named after the key and
// "键盘空闲" rows for the time no key is held. Several keys may be held at once; each row
// lasts until the next key event that writes a row (RowTimeline). F1 to F4, the program's
// own hotkeys, leave no trace. Runs on the event-loop thread only.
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

private:
    static constexpr int kCodeCount = 256;

    void resetForNewRecording();
    void onPress(int k, int64_t t);
    void onRelease(int k, int64_t t);
    // Appends a row at `t`, which closes the open row; a row that `lasts` stays open until
    // the next one, any other is written with "-".
    int appendRow(std::string_view operation, int64_t t, bool lasts);
    void appendKeyRow(KeyAction action, int k, int64_t t, bool lasts);

    AppState& m_state;
    RowTimeline m_timeline;
    std::array<bool, kCodeCount> m_down{};
    int m_keysDown = 0;
};

} // namespace vorlen
