#pragma once
#include "platform/Platform.h"

#include <memory>

namespace vorlen {

// The Windows backend. Every capability is built on the calls of the desktop itself, so
// making it cannot fail. It starts a held-input guard (this program again): a program that
// makes it calls runWin32InputGuardIfAsked first in main().
std::unique_ptr<Platform> makeWin32Platform();

} // namespace vorlen
