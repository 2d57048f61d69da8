#pragma once
#include "DelayMode.h"

namespace vorlen {

class AppState;

// Reads every setting once, in the start-up order, into the menu checks, DelayMode and
// `monitorFlags`. A stored `way` survives a restart; only when it is absent does DelayMode
// become the system delay.
void loadSettings(AppState& state);

// The "设置" menu entries that only touch settings and state.
void toggleMouseKeyboardSync(AppState& state); // shows its message box when switched on
// Returns the new state; when switched off the caller has cleared the row colours first.
bool toggleColourMarking(AppState& state);
void chooseTimeSource(AppState& state, bool tickCount);
void setMonitorFlag(AppState& state, int index, bool on);
void setDelayMode(AppState& state, DelayMode mode);

} // namespace vorlen
