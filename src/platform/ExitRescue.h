#pragma once
#include <chrono>
#include <functional>

namespace vorlen {

// What must happen when the process is ended from under us: Xlib and Qt call exit() when the X
// server goes away, from whichever thread noticed (the backend sends its own connections' end
// here too, through Platform::catchDesktopLoss). While an ExitRescue lives, such an ending
// runs `rescue` once (keep the unsaved rows) and then ends the process at once with code 1, so
// no destructor of a static runs under threads still at work, and a second thread ending
// meanwhile waits for the first. The front end's root object holds one for its lifetime; its
// end disarms it, so a normal return from main is untouched. One at a time. A rescue that has
// not finished by kRescueDeadline (it waits on a lock the ending thread holds) is given up.
class ExitRescue {
public:
    static constexpr int kExitCode = 1;
    // Time for a recovery script of a long recording on a slow disk; after that the rescue is
    // taken to be stuck, and a process hanging on after its desktop is gone helps nobody.
    static constexpr std::chrono::seconds kRescueDeadline{5};

    explicit ExitRescue(std::function<void()> rescue);
    ~ExitRescue();
    ExitRescue(const ExitRescue&) = delete;
    ExitRescue& operator=(const ExitRescue&) = delete;

    // Runs the armed rescue and ends the process; returns at once when none is armed.
    static void runArmed();
};

} // namespace vorlen
