#pragma once
#include "app/OwnHotkeys.h"
#include "platform/InputInjector.h"

#include <mutex>
#include <set>

namespace vorlen {

// Injects the input of one run and remembers every key and mouse button it pressed and has
// not released yet, so that an interrupted run or an exiting program never leaves input held
// down. Thread-safe: both list players of a run inject through it.
class RunInjector {
public:
    explicit RunInjector(InputInjector& injector) : m_injector(injector) {}

    void moveCursor(int x, int y);
    void mouseButton(MouseButton button, bool down);
    // False when this keyboard has no key for the code (nothing injected).
    bool key(int vk, bool down);
    // Whether a key row must not be injected because its press, with the modifiers this run
    // holds, fires one of the program's own hotkeys (a replayed Ctrl+T would end the program,
    // a replayed F2 the run). The release of a withheld press is withheld too.
    bool withholds(int vk, bool down, const OwnHotkeys& hotkeys);

    // Releases every key and button still held by this run; keys first, then buttons.
    void releaseAll();
    bool holdsAnything() const;

private:
    InputInjector& m_injector;
    mutable std::mutex m_mutex;
    std::set<int> m_keys;
    std::set<int> m_withheld;
    std::set<MouseButton> m_buttons;
};

} // namespace vorlen
