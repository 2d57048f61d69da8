#pragma once
#include "app/ListColumns.h"

namespace vorlen {

class AppState;

// The user selected `row` of a visible list: the other list shows the corresponding row.
// `mouseList` and `keyboardList` follow each other's Peer and write the two indexes into the
// status fields 1 and 2. A `subList` row follows through its source row: the `keyboardList` row
// is the Peer of `mouseList` row Parent, and the status bar is left alone.
void followSelection(AppState& state, ListKind list, int row);

} // namespace vorlen
