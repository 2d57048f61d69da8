#include "RowTimeline.h"
#include "PendingDuration.h"
#include "app/EventTable.h"
#include "app/RowView.h"

#include <string>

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

void RowTimeline::foldIntoPrevious(int row)
{
    const int previous = row - 1;
    // "-" lasts nothing; a number is the row's time.
    const auto lasted = [this](int index) {
        return int64_t{cellRule::duration(m_list.text(index, ColDuration)).ms};
    };
    if (row == m_row) {
        m_start -= lasted(previous);
        m_list.setText(previous, ColDuration, std::string(kPendingDuration));
        m_row = previous;
        return;
    }
    m_list.setText(previous, ColDuration, std::to_string(lasted(previous) + lasted(row)));
    if (m_row > row)
        --m_row;
}

} // namespace vorlen
