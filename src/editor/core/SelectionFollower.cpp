/*
 * Carries a selection from one list to another by reading the row number stored in a cell of the
 * selected row and selecting that row in the other list.
 */
#include "SelectionFollower.h"
#include "CellInteger.h"
#include "app/AppState.h"

#include <string>

namespace vorlen {

namespace {

// A negative row is not scrolled to but is still passed on, and -1 clears the selection.
void showRow(EventTable& list, int row)
{
    if (row >= 0)
        list.ensureVisible(row);
    list.setSelection(row);
}

} // namespace

void followSelection(AppState& state, ListKind list, int row)
{
    if (row < 0)
        return;
    switch (list) {
    case ListKind::Mouse: {
        const int peer = cellInteger32(state.mouseList.text(row, ColPeer));
        showRow(state.keyboardList, peer);
        state.window.setStatusField(1, std::to_string(row));
        state.window.setStatusField(2, std::to_string(peer));
        break;
    }
    case ListKind::Keyboard: {
        const int peer = cellInteger32(state.keyboardList.text(row, ColPeer));
        showRow(state.mouseList, peer);
        // Field 1 has the `mouseList` index and field 2 the `keyboardList` index in both cases, so
        // row and peer change places here.
        state.window.setStatusField(2, std::to_string(row));
        state.window.setStatusField(1, std::to_string(peer));
        break;
    }
    case ListKind::Sub: {
        const int parent = cellInteger32(state.subList.text(row, kSubColParent));
        // The source row may be gone (`mouseList` cleared while `subList` is shown).
        if (parent < 0 || parent >= state.mouseList.rowCount())
            return;
        showRow(state.keyboardList, cellInteger32(state.mouseList.text(parent, ColPeer)));
        break;
    }
    default:
        break;
    }
}

} // namespace vorlen
