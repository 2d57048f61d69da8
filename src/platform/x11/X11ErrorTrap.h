#pragma once

using Display = struct _XDisplay;

namespace vorlen {

// Catches the X errors of one connection for the lifetime of the trap instead of letting
// Xlib's default handler end the process. Xlib has one error handler per process, so traps
// on different threads take turns; errors of other connections go to the handler that was
// installed before.
class X11ErrorTrap {
public:
    // Synced: round trips when set and when ended, so no error of an earlier request is
    // caught and none of a trapped one comes after. Replies: for a connection with nothing
    // outstanding whose trapped requests all wait for their reply (an error takes the
    // reply's place, so it has come by then): no round trips of the trap's own.
    enum class Mode { Synced, Replies };
    explicit X11ErrorTrap(Display* display, Mode mode = Mode::Synced);
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

    // Waits until the server has answered every request sent so far, then returns the code
    // of the first error since the trap was set or since the previous call (0: none).
    int sync();
    // The first error since the trap was set or since the previous call (0: none), without a
    // round trip.
    int takeError();

private:
    Mode m_mode;
};

} // namespace vorlen
