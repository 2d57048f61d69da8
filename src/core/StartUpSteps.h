#pragma once
#include <memory>

namespace vorlen {

class AppState;
struct Platform;

// The desktop's platform objects, or null with the reason printed on stderr.
std::unique_ptr<Platform> openPlatform();

// The start-up the window and the commands without one share: settings,
// capture switched off, script key, the platform's notices in the log and the screen size.
// The log view is attached first, so the notices reach it.
void prepareState(AppState& state, const Platform& platform);

} // namespace vorlen
