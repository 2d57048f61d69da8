#include "ServerTimeMapper.h"

namespace vorlen {

int64_t ServerTimeMapper::toLocalMs(uint32_t serverMs, int64_t localNowMs)
{
    if (!m_anchored) {
        m_anchored = true;
        m_serverMs = serverMs;
        const int64_t lag = static_cast<int32_t>(static_cast<uint32_t>(localNowMs) - serverMs);
        const bool sameDomain = lag >= -kSameDomainLeadMs && lag <= kSameDomainLagMs;
        m_offsetMs = (sameDomain ? localNowMs - lag : localNowMs) - m_serverMs;
        return m_serverMs + m_offsetMs;
    }
    // Signed 32-bit steps carry the count across the wrap every 49.7 days.
    m_serverMs += static_cast<int32_t>(serverMs - static_cast<uint32_t>(m_serverMs));
    return m_serverMs + m_offsetMs;
}

} // namespace vorlen
