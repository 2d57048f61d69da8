#pragma once
#include "platform/Platform.h"

namespace vorlen {

// Every capability faked; tests reach the fakes through the concrete types.
std::unique_ptr<Platform> makeFakePlatform();

} // namespace vorlen
