#pragma once

namespace vorlen {

class SharedHeldInputSet;

// The held-input guard's own side, in the guard process (started as its own small program, or
// forked from the player when that program is not there): out of the player's session and
// deaf to the signals that end it, it waits for the player's end of `channel` to close and
// releases through XTEST what is still down, read from `held` (or from the records sent over
// `channel` when there are no shared marks). It also ends when the X server goes away.
[[noreturn]] void runX11InputGuard(int channel, const SharedHeldInputSet* held);

} // namespace vorlen
