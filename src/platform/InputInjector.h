#pragma once

#include "InputEvent.h"

#include <string>

namespace vorlen {

struct CursorPos {
    int x = 0;
    int y = 0;
};

// Synthetic input on the real desktop. Safe to call from any thread. Each call has left the
// process when it returns, in order; a press has also been carried out (so whoever is told
// it is held can never act before it), the rest once `settle` returns.
class InputInjector {
public:
    virtual ~InputInjector() = default;
    virtual void moveCursor(int x, int y) = 0;
    virtual CursorPos cursorPos() = 0;
    virtual void mouseButton(MouseButton button, bool down) = 0;
    // Returns false (and injects nothing) when no key of this keyboard has the code.
    virtual bool key(int vk, bool down) = 0;
    // Returns once everything injected so far has been carried out; for releases that must
    // not be lost when the process ends right after them.
    virtual void settle() {}
    // One line on why nothing can be injected (every call is then a no-op); empty when
    // injection works. A wrapper passes on the answer of what it wraps.
    virtual std::string failure() const { return {}; }
};

} // namespace vorlen
