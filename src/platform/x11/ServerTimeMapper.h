#pragma once
#include <cstdint>

namespace vorlen {

// Turns the 32-bit millisecond `time` of X events into the 64-bit MonotonicClock domain.
// A local X server counts CLOCK_MONOTONIC milliseconds, so the event's time is its own
// moment exactly, however late the event is processed. A server counting from elsewhere (a
// remote display) is anchored at its first event and keeps its own spacing after that.
class ServerTimeMapper {
public:
    // `localNowMs` is the local clock when the event is handled; it is read only to place
    // the first event and to tell the two kinds of server apart.
    int64_t toLocalMs(uint32_t serverMs, int64_t localNowMs);

private:
    // How far an event may lag behind the local clock and still count as the same domain.
    static constexpr int64_t kSameDomainLagMs = 600000;
    static constexpr int64_t kSameDomainLeadMs = 1000;

    bool m_anchored = false;
    int64_t m_serverMs = 0; // unwrapped time of the latest event
    int64_t m_offsetMs = 0;
};

} // namespace vorlen
