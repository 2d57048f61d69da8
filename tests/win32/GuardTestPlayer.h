#pragma once
#include <optional>

namespace vorlen::test {

// A player process for the guard tests, started from this test program with
// kGuardTestPlayerArgument: it holds the keys and button the tests look for through a guarded
// injector, says so on stdout, and waits to be killed (or, with kGuardTestPlayerExits, ends
// normally).
inline constexpr char kGuardTestPlayerArgument[] = "--guard-test-player";
inline constexpr char kGuardTestPlayerExits[] = "--guard-test-player-exits";

std::optional<int> runGuardTestPlayerIfAsked(int argc, char** argv);

} // namespace vorlen::test
