#pragma once
#include "platform/HeldInputGuard.h"

#include <atomic>
#include <functional>

namespace vorlen {

// The player's end of the socket to a guard process: each change is one send of a
// fixed-size record, never waiting for an answer. Closing it (or this process ending in any
// way) is the guard's cue to release what is still down.
class HeldInputChannel final : public HeldInputGuard {
public:
    // `onBroken` runs once, on the reporting thread, when the guard stops being reachable (the
    // backend logs it: input held when this process is killed would then stay down).
    explicit HeldInputChannel(int socket, std::function<void()> onBroken = {})
        : m_socket(socket), m_onBroken(std::move(onBroken))
    {
    }
    ~HeldInputChannel() override { close(); }
    HeldInputChannel(const HeldInputChannel&) = delete;
    HeldInputChannel& operator=(const HeldInputChannel&) = delete;

    void report(const HeldInputChange& change) override;
    // For a player that tells the guard by other means and sends nothing: asks the system,
    // without waiting, whether the guard's end has closed, and if so counts the channel
    // broken as a failed send does.
    void checkReachable();
    void close();
    // True once a record could not be sent (the guard is gone or stuck); nothing more is sent.
    bool broken() const { return m_broken.load(); }

private:
    void markBroken();

    int m_socket = -1;
    std::function<void()> m_onBroken;
    std::atomic<bool> m_broken{false};
};

} // namespace vorlen
