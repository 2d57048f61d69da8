#pragma once
#include <string>
#include <string_view>

namespace vorlen {

class AppState;

// The recorder's two append routines: a whole row with Sequence, Operation, Peer and
// `ColOccurredAt`, made current and visible, and the status sum "已捕获放行：".
int appendMouseRow(AppState& state, std::string_view operation, std::string_view duration);
int appendKeyboardRow(AppState& state, std::string_view operation, std::string_view duration);

// `ColOccurredAt` as the time-source menu says at this moment.
std::string occurredAtText(const AppState& state);

} // namespace vorlen
