#pragma once
#include "InputEvent.h"

#include <functional>
#include <string>

namespace vorlen {

// Global capture of every mouse and keyboard event of the desktop. Events reach the handler
// on the thread that runs the Qt event loop of the process, in the server's order. Capture
// only observes: other programs get every event unchanged and undelayed.
class InputCapture {
public:
    using Handler = std::function<void(const InputEvent&)>;
    virtual ~InputCapture() = default;
    // Returns false when capture cannot be installed; the program goes on without it, and
    // failure() says why.
    virtual bool install(Handler handler) = 0;
    virtual void remove() = 0;
    virtual bool isInstalled() const = 0;
    // One line on why the last install failed (empty when it did not).
    virtual std::string failure() const { return {}; }
    // An installed capture delivers from the start. While inactive it delivers nothing and
    // costs nothing; every event from the moment setActive(true) returns is delivered again,
    // none lost at the switch.
    virtual void setActive(bool active) { static_cast<void>(active); }
    // Events that had no virtual-key code since the last call (counted, then reset).
    virtual int takeUnmappedKeyCount() { return 0; }
};

} // namespace vorlen
