#pragma once
#include <string_view>

namespace vorlen {

class AppState;
class LoopPacer;

// "只看": copies the `mouseList` rows whose Operation contains the key into `subList` (with the
// source row's index as Parent) and shows `subList` in `mouseList`'s place; the run buttons stay
// disabled until "返回". The row count is read once at the start.
void showOnly(AppState& state, std::string_view key, LoopPacer& pacer);

// "过滤": deletes every `mouseList` row whose Operation contains the key, in place; rows
// appended meanwhile (a loader still running) are examined too.
void filterOut(AppState& state, std::string_view key, LoopPacer& pacer);

} // namespace vorlen
