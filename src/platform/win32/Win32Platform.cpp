#include "Win32Platform.h"
#include "Win32HotkeyRegistry.h"
#include "Win32InputCapture.h"
#include "Win32InputGuard.h"
#include "Win32InputInjector.h"
#include "Win32ScreenGrabber.h"
#include "Win32SingleInstance.h"
#include "Win32WindowQuery.h"
#include "platform/GuardedInputInjector.h"
#include "platform/MonotonicClock.h"

namespace vorlen {

std::unique_ptr<Platform> makeWin32Platform()
{
    auto platform = std::make_unique<Platform>();
    platform->name = "win32";
    platform->clock = std::make_unique<MonotonicClock>();
    platform->capture = std::make_unique<Win32InputCapture>();
    auto injector = std::make_unique<Win32InputInjector>();
    if (auto guard = Win32InputGuard::start())
        platform->injector =
            std::make_unique<GuardedInputInjector>(std::move(injector), std::move(guard));
    else
        platform->injector = std::move(injector);
    platform->hotkeys = std::make_unique<Win32HotkeyRegistry>();
    platform->screen = std::make_unique<Win32ScreenGrabber>();
    platform->instance = std::make_unique<Win32SingleInstance>();
    platform->windows = std::make_unique<Win32WindowQuery>();
    return platform;
}

} // namespace vorlen
