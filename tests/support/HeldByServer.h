#pragma once
#include <string>

using Display = struct _XDisplay;

namespace vorlen::test {

// What the X server holds down, on one line: the keysym names of the pressed keys, then
// "button1" to "button5" for the pressed pointer buttons; empty when nothing is held.
std::string heldByServer(Display* display);

} // namespace vorlen::test
