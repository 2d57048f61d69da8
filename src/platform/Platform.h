#pragma once
#include "Clock.h"
#include "HotkeyRegistry.h"
#include "InputCapture.h"
#include "InputInjector.h"
#include "ScreenGrabber.h"
#include "SingleInstance.h"
#include "WindowQuery.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vorlen {

// Something the user should know about this desktop; the front ends word it.
struct PlatformNotice {
    enum class Kind {
        ReleaseGuardOff, // keys held by a killed replay stay down; `detail` says why
        WaylandSession,  // only X11 windows can be recorded and replayed to
    };
    Kind kind;
    std::string detail;
};

// The platform objects of one process, made by loadPlatform and passed to whoever needs them.
struct Platform {
    std::string name;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<InputCapture> capture;
    std::unique_ptr<InputInjector> injector;
    std::unique_ptr<HotkeyRegistry> hotkeys;
    std::unique_ptr<ScreenGrabber> screen;
    std::unique_ptr<SingleInstance> instance;
    std::unique_ptr<WindowQuery> windows;
    // What the user should know about this desktop, logged once at start-up.
    std::vector<PlatformNotice> notices;
    // Sends the loss of the desktop's connection (on any of this process's connections) to
    // ExitRescue; called once the front end's toolkit has opened its own, which may have
    // taken that over. Empty where the backend has nothing to catch.
    std::function<void()> catchDesktopLoss;
};

struct PlatformResult {
    std::unique_ptr<Platform> platform;
    std::string error; // one line saying what is missing, when platform is null
};

// Chooses the backend: VORLEN_PLATFORM=fake forces the scriptable fake, otherwise the one
// this build has (X11, or Windows). Fails with a clear message when the desktop cannot be
// reached (no X display) or the build has no desktop backend.
PlatformResult loadPlatform();

struct ScreenGrabberResult {
    std::unique_ptr<ScreenGrabber> screen;
    std::string error; // as PlatformResult's
};

// The screen grab alone, from the same backend as loadPlatform, for commands that only look
// at the screen: no capture, hotkeys, injector or input guard are started.
ScreenGrabberResult loadScreenGrabber();

} // namespace vorlen
