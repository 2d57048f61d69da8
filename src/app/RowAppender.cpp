#include "RowAppender.h"
#include "AppState.h"
#include "platform/Clock.h"

namespace vorlen {

namespace {

int appendRow(AppState& state, EventList& rows, std::atomic<int>& lastRow,
              std::string_view operation, std::string_view duration)
{
    const std::string occurredAt = occurredAtText(state);
    const int index = rows.append([&](int, EventTable::Row& cells) {
        cells[ColDuration] = std::string(duration);
        cells[ColOperation] = std::string(operation);
        cells[ColOccurredAt] = occurredAt;
    });
    EventTable& list = rows.table();
    lastRow.store(index);
    list.ensureVisible(index);
    list.setSelection(index);
    state.window.setStatusField(
        0, CoreMessage::counting(MessageKind::KeysPassed,
                                 state.keyboardList.rowCount() + state.mouseList.rowCount()));
    return index;
}

} // namespace

std::string occurredAtText(const AppState& state)
{
    if (state.menu.tickTimeSource.load())
        return std::to_string(state.clock.nowMs());
    return clockText();
}

int appendMouseRow(AppState& state, std::string_view operation, std::string_view duration)
{
    return appendRow(state, state.mouseEvents, state.lastMouseRow, operation, duration);
}

int appendKeyboardRow(AppState& state, std::string_view operation, std::string_view duration)
{
    return appendRow(state, state.keyboardEvents, state.lastKeyboardRow, operation, duration);
}

} // namespace vorlen
