#include "ListTimeline.h"

#include <algorithm>
#include <cmath>

namespace vorlen {

void ListTimeline::anchor(int64_t nowUs, double speed)
{
    m_anchorUs = nowUs;
    m_recordedMs = 0;
    m_speed = speed > 0 ? speed : kNormalSpeed;
}

int64_t ListTimeline::at(int64_t offsetMs) const
{
    // Scaled from the anchor as a whole, so rounding never accumulates over the rows.
    const double recordedUs = static_cast<double>(m_recordedMs + offsetMs) * 1000.0;
    return m_anchorUs + std::llround(recordedUs / m_speed);
}

int64_t ListTimeline::endRow(int64_t durationMs)
{
    m_recordedMs += std::max<int64_t>(durationMs, 0);
    return at(0);
}

} // namespace vorlen
