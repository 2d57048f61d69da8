#pragma once
#include "platform/InputEvent.h"

#include <windows.h>

#include <cstdint>
#include <optional>

namespace vorlen {

// Turns the records of the low-level hooks into input events. Positions and codes come from
// the record itself (not from GetCursorPos when the hook runs, which may already be later);
// the time is left to hookTimeToClockMs. Messages that are no input event of ours (the wheel)
// give nothing.
std::optional<InputEvent> decodeMouseHook(WPARAM message, const MSLLHOOKSTRUCT& record);
std::optional<InputEvent> decodeKeyboardHook(WPARAM message, const KBDLLHOOKSTRUCT& record);

// The hook record's time is the 32-bit tick count, which wraps every 49.7 days and is coarser
// than our clock; its age against the current tick count, taken from our clock's present,
// places the event in the clock's domain. A record that reads ahead of the tick count (the two
// are read at different moments) counts as happening now.
int64_t hookTimeToClockMs(DWORD eventTick, DWORD nowTick, int64_t nowMs);

} // namespace vorlen
