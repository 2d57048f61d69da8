#pragma once
#include "DelayMode.h"
#include "OwnHotkeys.h"

namespace vorlen {

class AppState;

// Reads every setting once, in the start-up order, into the menu checks, DelayMode,
// `monitorFlags`, the own hotkeys, the play speed and the loop passes. A stored `way` survives
// a restart; only when it is absent does DelayMode become the system delay. Without any
// settings file every monitor kind is on, so that a first recording records; a file keeps what
// it says.
void loadSettings(AppState& state);

// The "设置" menu entries that only touch settings and state.
// Returns the new state; the window shows its tip when switched on.
bool toggleMouseKeyboardSync(AppState& state);
void toggleFollowWindows(AppState& state); // "跟随窗口", stored as `follow-windows`
// Returns the new state; when switched off the caller has cleared the row colours first.
bool toggleColourMarking(AppState& state);
void chooseTimeSource(AppState& state, bool tickCount);
void setMonitorFlag(AppState& state, int index, bool on);
void setDelayMode(AppState& state, DelayMode mode);
// Stored as `speed` (as `--speed` takes it) and `loop-count`.
void setPlaySpeed(AppState& state, double speed);
void setLoopPasses(AppState& state, int passes);
// Stored as the key's name ("Ctrl+T"), or "×" when turned off.
void setHotkey(AppState& state, HotkeyAction action, HotkeyChoice choice);

} // namespace vorlen
