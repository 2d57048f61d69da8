#pragma once

#include "InputEvent.h"

#include <string>

namespace vorlen {

struct CursorPos {
    int x = 0;
    int y = 0;
};

// Synthetic input on the real desktop. Safe to call from any thread. A key or button event has
// been carried out when the call returns; a move has at least left the process, in order.
class InputInjector {
public:
    virtual ~InputInjector() = default;
    virtual void moveCursor(int x, int y) = 0;
    virtual CursorPos cursorPos() = 0;
    virtual void mouseButton(MouseButton button, bool down) = 0;
    // Returns false (and injects nothing) when no key of this keyboard has the code.
    virtual bool key(int vk, bool down) = 0;
    // One line on why nothing can be injected (every call is then a no-op); empty when
    // injection works. A wrapper passes on the answer of what it wraps.
    virtual std::string failure() const { return {}; }
};

} // namespace vorlen
