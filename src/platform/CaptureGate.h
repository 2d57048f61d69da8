#pragma once
#include <atomic>
#include <cstdint>

namespace vorlen {

// Whether captured events are wanted: switched on the event-loop thread, read on the capture
// thread. Events carry their own time in the monotonic domain, so an event counts as wanted
// when it happened at or after the moment the gate opened; events the system still held from
// before the opening are told apart by their time, not by when they arrive.
class CaptureGate {
public:
    void open(int64_t nowMs)
    {
        if (m_open.load())
            return;
        m_sinceMs.store(nowMs);
        m_open.store(true);
    }
    void close() { m_open.store(false); }
    bool isOpen() const { return m_open.load(); }
    bool admits(int64_t eventMs) const
    {
        return m_open.load() && eventMs >= m_sinceMs.load() - kClockSkewMs;
    }

private:
    // The event's clock may read up to a millisecond behind ours (a coarse clock, rounding).
    static constexpr int64_t kClockSkewMs = 2;

    std::atomic<bool> m_open{true};
    std::atomic<int64_t> m_sinceMs{0};
};

} // namespace vorlen
