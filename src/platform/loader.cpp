#include "Platform.h"
#include "fake/FakePlatform.h"
#include "x11/X11Platform.h"

#include <cstdlib>
#include <string_view>

namespace vorlen {

PlatformResult loadPlatform()
{
    const char* forced = std::getenv("VORLEN_PLATFORM");
    if (forced && std::string_view(forced) == "fake")
        return {makeFakePlatform(), {}};
    PlatformResult result;
    result.platform = makeX11Platform(result.error);
    return result;
}

} // namespace vorlen
