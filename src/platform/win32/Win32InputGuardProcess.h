#pragma once
#include <optional>
#include <string>

namespace vorlen {

// The first argument that makes this program a held-input guard; the second is the inherited
// handle of the pipe's reading end. Only Win32InputGuard::start passes it.
inline constexpr char kInputGuardArgument[] = "--vorlen-held-input-guard";

// The guard's side, called first in main() of every program that makes the Windows platform:
// when the arguments ask for a guard, reads the player's records until the pipe breaks,
// releases what the player still held and returns the exit code; otherwise nothing.
std::optional<int> runWin32InputGuardIfAsked(int argc, char** argv);

// The command line that starts `program` as a guard reading `pipe`.
std::wstring inputGuardCommandLine(const std::wstring& program, unsigned long long pipe);

} // namespace vorlen
