#include "Platform.h"
#include "fake/FakePlatform.h"
#include "fake/FakeScreenGrabber.h"
#ifdef VORLEN_HAVE_X11
#include "x11/X11Platform.h"
#endif
#ifdef VORLEN_HAVE_WIN32
#include "win32/Win32Platform.h"
#include "win32/Win32ScreenGrabber.h"
#endif

#include <cstdlib>
#include <string_view>

namespace vorlen {

namespace {

bool fakeForced()
{
    const char* forced = std::getenv("VORLEN_PLATFORM");
    return forced && std::string_view(forced) == "fake";
}

} // namespace

PlatformResult loadPlatform()
{
    if (fakeForced())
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

ScreenGrabberResult loadScreenGrabber()
{
    if (fakeForced())
        return {std::make_unique<FakeScreenGrabber>(), {}};
    ScreenGrabberResult result;
#ifdef VORLEN_HAVE_X11
    result.screen = makeX11ScreenGrabber(result.error);
#elif defined(VORLEN_HAVE_WIN32)
    result.screen = std::make_unique<Win32ScreenGrabber>();
#else
    result.error = "vorlen: this build has no desktop backend (only VORLEN_PLATFORM=fake)";
#endif
    return result;
}

} // namespace vorlen
