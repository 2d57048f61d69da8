#include "Platform.h"
#include "fake/FakePlatform.h"
#include "fake/FakeScreenGrabber.h"
#include "x11/X11Platform.h"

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
    result.platform = makeX11Platform(result.error);
    return result;
}

ScreenGrabberResult loadScreenGrabber()
{
    if (fakeForced())
        return {std::make_unique<FakeScreenGrabber>(), {}};
    ScreenGrabberResult result;
    result.screen = makeX11ScreenGrabber(result.error);
    return result;
}

} // namespace vorlen
