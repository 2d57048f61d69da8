/*
 * Goes through the rows of `mouseList` for the two filter commands: one copies the matching rows
 * into `subList`, the other deletes them where they are. Both decide with operationHasKind, report
 * one status at the start and another with the key at the end, and call the pacer along the way so
 * that the window can handle events.
 */
#include "ListFilters.h"
#include "LoopPacer.h"
#include "OperationKinds.h"
#include "app/AppState.h"

#include <algorithm>
#include <string>

namespace vorlen {

namespace {

// Rows examined under one hold of the table's lock by filterOut.
constexpr int kFilterSlice = 1024;

CoreMessage aboutData(MessageKind kind, std::string_view key)
{
    CoreMessage message = CoreMessage::stamped(kind);
    message.subject = std::string(key);
    return message;
}

} // namespace

void showOnly(AppState& state, std::string_view key, LoopPacer& pacer)
{
    state.run.holdRunButtons(true);
    state.subList.clear();
    state.subList.setVisible(true);
    state.mouseList.setVisible(false);
    state.window.reportStatus(CoreMessage::stamped(MessageKind::FilterLoading));

    const int count = state.mouseList.rowCount();
    for (int i = 0; i < count; ++i) {
        if (operationHasKind(state.mouseList.text(i, ColOperation), key)) {
            // `source` is a copy of this loop's own, so its texts can be moved on while the row in
            // `mouseList` keeps its own.
            EventTable::Row source = state.mouseList.row(i);
            state.subList.appendRow([&](int, EventTable::Row& cells) {
                cells[0] = std::move(source[ColDuration]);
                cells[2] = std::move(source[ColOperation]);
                cells[4] = std::move(source[ColXData]);
                cells[5] = std::move(source[ColYData]);
                // followSelection reads this number back to find the source row.
                cells[kSubColParent] = std::to_string(i);
                cells[kSubColPolicy] = std::move(source[ColPolicy]);
            });
        }
        pacer.step(i + 1, count);
    }
    pacer.finish();
    state.window.reportStatus(aboutData(MessageKind::FilterLoaded, key));
}

void filterOut(AppState& state, std::string_view key, LoopPacer& pacer)
{
    state.window.reportStatus(CoreMessage::stamped(MessageKind::Filtering));
    const auto matches = [key](const EventTable::Row& cells) {
        return operationHasKind(cells[ColOperation], key);
    };
    long long examined = 0;
    int i = 0;
    for (;;) {
        const int count = state.mouseList.rowCount();
        if (i >= count)
            break;
        const int last = std::min(i + kFilterSlice, count);
        const int removed = state.mouseList.removeRowsIf(i, last, matches);
        examined += last - i;
        // The rows behind the removed ones move up, and so does the first unexamined row: with i =
        // 0, last = 1024 and 24 rows removed, the next slice starts at 1000.
        i = last - removed;
        // The total is the rows examined plus those still ahead: of 3000 rows with 24 just
        // removed, 1024 + (2976 - 1000) = 3000.
        pacer.step(examined, examined + std::max(0, state.mouseList.rowCount() - i));
    }
    pacer.finish();
    state.window.reportStatus(aboutData(MessageKind::Filtered, key));
}

} // namespace vorlen
