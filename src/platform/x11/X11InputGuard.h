#pragma once
#include "platform/posix/HeldInputChannel.h"
#include "platform/posix/SharedHeldInputSet.h"

#include <memory>
#include <string>
#include <sys/types.h>

namespace vorlen {

// The held-input guard of the X11 backend: a small process, the companion program
// `vorlen-guard` (forked from the player when that is missing), with an X connection of its
// own, that sees what the player pressed and released in memory they share (over the socket
// instead when no shared memory could be made). When the player's end of the socket closes
// (exit, kill, crash) it releases through XTEST what is still down and exits; it also exits
// when the X server goes away. The player reaps it when it ends normally.
class X11InputGuard final : public HeldInputGuard {
public:
    // Starts the guard. Null, with `failure` saying why, when the system refused, or when
    // only a fork was left and that is not safe (threads already run in this process, so the
    // child could inherit a held lock).
    static std::unique_ptr<X11InputGuard> start(std::string& failure);
    ~X11InputGuard() override;
    X11InputGuard(const X11InputGuard&) = delete;
    X11InputGuard& operator=(const X11InputGuard&) = delete;

    void report(const HeldInputChange& change) override;
    pid_t pid() const { return m_pid; }

private:
    X11InputGuard(int socket, pid_t pid, std::unique_ptr<SharedHeldInputSet> held);

    HeldInputChannel m_channel;
    std::unique_ptr<SharedHeldInputSet> m_held;
    pid_t m_pid = -1;
    bool m_reaped = false;
};

} // namespace vorlen
