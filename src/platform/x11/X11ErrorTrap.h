#pragma once

using Display = struct _XDisplay;

namespace vorlen {

// Catches the X errors of one connection for the lifetime of the trap instead of letting
// Xlib's default handler end the process. Xlib has one error handler per process, so traps
// on different threads take turns; errors of other connections go to the handler that was
// installed before.
class X11ErrorTrap {
public:
    explicit X11ErrorTrap(Display* display);
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

    // Waits until the server has answered every request sent so far, then returns the code
    // of the first error since the trap was set or since the previous call (0: none).
    int sync();
};

} // namespace vorlen
