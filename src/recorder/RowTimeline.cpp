#include "RowTimeline.h"
#include "PendingDuration.h"

namespace vorlen {

void RowTimeline::open(int row, int64_t t)
{
    m_row = row;
    m_start = t;
}

void RowTimeline::closeAt(int64_t t)
{
    if (m_row < 0)
        return;
    // A row the user already changed (or deleted, shifting another row into its place) is
    // left alone: only a row still showing "..." takes the time.
    settlePendingDuration(m_list, m_row, t - m_start);
    m_row = -1;
}

} // namespace vorlen
