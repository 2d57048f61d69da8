#include "X11Platform.h"
#include "UnixSingleInstance.h"
#include "X11HotkeyRegistry.h"
#include "X11InputCapture.h"
#include "X11InputGuard.h"
#include "X11InputInjector.h"
#include "X11ScreenGrabber.h"
#include "X11WindowQuery.h"
#include "platform/ExitRescue.h"
#include "platform/GuardedInputInjector.h"
#include "platform/MonotonicClock.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace vorlen {

namespace {

std::string missingDisplayReason()
{
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && wayland && *wayland)
        return "vorlen: this is a Wayland session without X11 (DISPLAY is not set); global "
               "capture and input injection need an X11 session or XWayland";
    if (!display || !*display)
        return "vorlen: no X display: DISPLAY is not set (start an X11 session or Xvfb)";
    return std::string("vorlen: cannot open X display \"") + display + "\"";
}

// The display without its screen number (":1.0" and ":1" are the same desktop).
std::string desktopName()
{
    std::string name = XDisplayName(nullptr);
    const auto colon = name.rfind(':');
    const auto dot = name.find('.', colon == std::string::npos ? 0 : colon);
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

// Under Wayland we run through XWayland: native Wayland windows neither show us their input
// nor take ours.
bool waylandSession()
{
    const char* type = std::getenv("XDG_SESSION_TYPE");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (type && std::string(type) == "wayland") || (wayland && *wayland);
}

// Xlib's own handler calls exit() on whichever thread saw the end, while the others still run.
extern "C" int desktopLost(Display*)
{
    std::fprintf(stderr, "vorlen: the connection to the X server was lost\n");
    ExitRescue::runArmed();
    std::fflush(nullptr);
    std::_Exit(ExitRescue::kExitCode);
}

} // namespace

std::unique_ptr<Platform> makeX11Platform(std::string& error)
{
    // Started before this process opens any connection, so even a forked guard holds none of
    // them (a grab or a capture must end with the player, not with the guard).
    std::string guardFailure;
    auto guard = X11InputGuard::start(guardFailure);
    // The injector's connection is the first, and tells whether there is a desktop at all.
    auto injector = std::make_unique<X11InputInjector>();
    if (!injector->reachedDisplay()) {
        error = missingDisplayReason();
        return nullptr;
    }
    auto platform = std::make_unique<Platform>();
    platform->name = "x11";
    platform->clock = std::make_unique<MonotonicClock>();
    platform->capture = std::make_unique<X11InputCapture>();
    if (guard)
        platform->injector =
            std::make_unique<GuardedInputInjector>(std::move(injector), std::move(guard));
    else
        platform->injector = std::move(injector);
    platform->hotkeys = std::make_unique<X11HotkeyRegistry>();
    platform->screen = std::make_unique<X11ScreenGrabber>();
    // One instance per user and desktop: hotkeys and capture belong to one X display.
    platform->instance = std::make_unique<UnixSingleInstance>(desktopName());
    platform->windows = std::make_unique<X11WindowQuery>();
    platform->catchDesktopLoss = [] { XSetIOErrorHandler(desktopLost); };
    if (!guardFailure.empty())
        platform->notices.push_back({PlatformNotice::Kind::ReleaseGuardOff, guardFailure});
    if (waylandSession())
        platform->notices.push_back({PlatformNotice::Kind::WaylandSession, {}});
    return platform;
}

} // namespace vorlen

namespace vorlen {

std::unique_ptr<ScreenGrabber> makeX11ScreenGrabber(std::string& error)
{
    auto screen = std::make_unique<X11ScreenGrabber>();
    // It opens its own connection and has no size without one.
    if (screen->screenWidth() > 0)
        return screen;
    error = missingDisplayReason();
    return nullptr;
}

} // namespace vorlen
