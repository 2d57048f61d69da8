#pragma once

namespace vorlen {

class AppState;
class PlaybackWaiter;
class PolicyWaiter;

// What the list and row players use besides their run: the shared state (lists, settings,
// window), the waits and the policy evaluation.
struct PlayerServices {
    AppState& state;
    PlaybackWaiter& waiter;
    PolicyWaiter* policies;
};

} // namespace vorlen
