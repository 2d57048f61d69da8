#pragma once
#include <string_view>

namespace vorlen {

class EventTable;

// Ends an in-place edit of a row's Duration, whose cell already holds the typed text: writes
// the normalised duration, and scales the point times of a mouse list's track to the new
// duration, so that its points keep their recorded rhythm over the time the user chose.
// `before` is the cell's text before the edit. Times stay as they are unless both durations
// are positive numbers (an edit to "-" or to a text without digits changes no point).
void finishDurationEdit(EventTable& list, int row, std::string_view before);

} // namespace vorlen
