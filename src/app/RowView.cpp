#include "RowView.h"
#include "LeadingInteger.h"

namespace vorlen {

namespace {

std::string_view cellOf(const EventTable::Row& cells, int column)
{
    return column < static_cast<int>(cells.size()) ? std::string_view(cells[column])
                                                   : std::string_view();
}

} // namespace

namespace cellRule {

std::optional<MouseOperation> operation(std::string_view cell)
{
    return operationOf(withoutMarks(cell));
}

std::optional<KeyAction> keyAction(std::string_view cell)
{
    return keyActionOf(leadingInteger32(withoutMarks(cell)));
}

int virtualKey(std::string_view cell)
{
    return leadingInteger32(cell) & 0xFF;
}

DurationCell duration(std::string_view cell)
{
    DurationCell duration;
    duration.ms = leadingInteger32(cell);
    duration.pending = cell == kPendingDuration;
    duration.noWait = cell == kNoWait;
    duration.policy = policyKindOf(cell);
    return duration;
}

int32_t peer(std::string_view cell)
{
    return leadingInteger32(cell);
}

int32_t coordinate(std::string_view cell)
{
    return leadingInteger32(cell);
}

PointTimes pointTimes(std::string_view cell)
{
    return parsePointTimes(cell);
}

} // namespace cellRule

MouseRowView MouseRowView::of(const EventTable::Row& cells)
{
    MouseRowView view;
    view.operation = cellRule::operation(cellOf(cells, ColOperation));
    view.duration = cellRule::duration(cellOf(cells, ColDuration));
    view.xText = std::string(cellOf(cells, ColXData));
    view.yText = std::string(cellOf(cells, ColYData));
    view.x = cellRule::coordinate(view.xText);
    view.y = cellRule::coordinate(view.yText);
    view.peer = cellRule::peer(cellOf(cells, ColPeer));
    view.policy = std::string(cellOf(cells, ColPolicy));
    view.pointTimes = std::string(cellOf(cells, ColPointTimes));
    view.window = std::string(cellOf(cells, ColWindow));
    return view;
}

KeyRowView KeyRowView::of(const EventTable::Row& cells)
{
    KeyRowView view;
    view.action = cellRule::keyAction(cellOf(cells, ColXData));
    view.virtualKey = cellRule::virtualKey(cellOf(cells, ColYData));
    view.duration = cellRule::duration(cellOf(cells, ColDuration));
    view.peer = cellRule::peer(cellOf(cells, ColPeer));
    view.policy = std::string(cellOf(cells, ColPolicy));
    return view;
}

} // namespace vorlen
