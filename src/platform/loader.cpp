#include "Platform.h"
#include "fake/FakePlatform.h"
#ifdef VORLEN_HAVE_X11
#include "x11/X11Platform.h"
#endif
#ifdef VORLEN_HAVE_WIN32
#include "win32/Win32Platform.h"
#endif

#include <cstdlib>
#include <string_view>

namespace vorlen {

PlatformResult loadPlatform()
{
    const char* forced = std::getenv("VORLEN_PLATFORM");
    if (forced && std::string_view(forced) == "fake")
        return {makeFakePlatform(), {}};
    PlatformResult result;
#ifdef VORLEN_HAVE_X11
    result.platform = makeX11Platform(result.error);
#elif defined(VORLEN_HAVE_WIN32)
    result.platform = makeWin32Platform();
#else
    result.error = "vorlen: this build has no desktop backend (only VORLEN_PLATFORM=fake)";
#endif
    return result;
}

} // namespace vorlen
