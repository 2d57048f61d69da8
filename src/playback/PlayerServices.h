#pragma once

namespace vorlen {

class AppState;
class PlaybackWaiter;
class PolicyWaiter;
class WindowQuery;

// What the list and row players use besides their run: the shared state (lists, settings,
// window), the waits, the policy evaluation and the desktop's windows (null: rows are never
// followed).
struct PlayerServices {
    AppState& state;
    PlaybackWaiter& waiter;
    PolicyWaiter* policies;
    WindowQuery* windows = nullptr;
};

} // namespace vorlen
