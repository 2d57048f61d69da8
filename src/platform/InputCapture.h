#pragma once
#include "InputEvent.h"

#include <functional>

namespace vorlen {

// Global capture of every mouse and keyboard event of the desktop. Events reach the handler
// on the thread that runs the Qt event loop of the process, in the server's order. Capture
// only observes: other programs get every event unchanged and undelayed.
class InputCapture {
public:
    using Handler = std::function<void(const InputEvent&)>;
    virtual ~InputCapture() = default;
    // Returns false when capture cannot be installed; the program goes on without it.
    virtual bool install(Handler handler) = 0;
    virtual void remove() = 0;
    virtual bool isInstalled() const = 0;
    // Events that had no virtual-key code since the last call (counted, then reset).
    virtual int takeUnmappedKeyCount() { return 0; }
};

} // namespace vorlen
