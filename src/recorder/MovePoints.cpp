#include "MovePoints.h"
#include "app/RowFormat.h"

namespace vorlen {

namespace {

void appendItem(std::string& text, int value)
{
    if (!text.empty())
        text += ',';
    text += kTrackItemPrefix;
    text += std::to_string(value);
}

} // namespace

MovePoints::Joined MovePoints::join() const
{
    Joined joined;
    joined.x.reserve(m_points.size() * 9);
    joined.y.reserve(m_points.size() * 9);
    PointTimes times;
    times.reserve(m_points.size());
    for (const Point& point : m_points) {
        appendItem(joined.x, point.x);
        appendItem(joined.y, point.y);
        times.push_back(point.offsetMs);
    }
    joined.times = formatPointTimes(times);
    return joined;
}

} // namespace vorlen
