#pragma once
#include "platform/InputInjector.h"

namespace vorlen {

// Synthetic input through SendInput, which puts each event into the system's input stream
// before it returns (the low-level hooks have seen it by then). Moves are absolute over the
// whole virtual screen, so they land on the same pixel on every monitor; keys carry the
// virtual-key code and the keyboard's scan code together, as programs read one or the other.
class Win32InputInjector final : public InputInjector {
public:
    void moveCursor(int x, int y) override;
    CursorPos cursorPos() override;
    void mouseButton(MouseButton button, bool down) override;
    bool key(int vk, bool down) override;
};

// A pixel coordinate as the normalised 0..65535 value absolute moves take, over a virtual
// screen that starts at `origin` and is `extent` pixels long. The system maps a value back by
// value * extent / 65536, rounding down; the smallest value that maps onto the pixel is chosen.
int absoluteMouseCoordinate(int pixel, int origin, int extent);

} // namespace vorlen
