/*
 * Opens the platform objects and fills the application state from the saved settings, the
 * platform's notices and the screen. `openPlatform` comes first and can give null, which the
 * caller has to check, because `prepareState` uses the platform and its screen without testing
 * them.
 */
#include "StartUpSteps.h"
#include "app/AppState.h"
#include "app/ScriptKey.h"
#include "app/SettingsApplier.h"
#include "platform/Platform.h"

#include <cstdio>

namespace vorlen {

std::unique_ptr<Platform> openPlatform()
{
    PlatformResult loaded = loadPlatform();
    if (!loaded.platform)
        std::fprintf(stderr, "%s\n", loaded.error.c_str());
    // The explicit move is needed: a member of a local object is not moved implicitly on return,
    // and a unique_ptr cannot be copied.
    return std::move(loaded.platform);
}

void prepareState(AppState& state, const Platform& platform)
{
    loadSettings(state);
    // The capture is installed later with recording off; each recording switches it on.
    state.mouseCaptureOff = true;
    state.keyboardCaptureOff = true;
    // Reads the settings, so it has to stay after `loadSettings`.
    state.scriptKey = loadScriptKey(state.settings);
    for (const PlatformNotice& notice : platform.notices)
        state.window.appendLog(CoreMessage::about(
            notice.kind == PlatformNotice::Kind::ReleaseGuardOff ? MessageKind::ReleaseGuardOff
                                                                 : MessageKind::WaylandSession,
            notice.detail));
    state.screenLeft = platform.screen->origin().x;
    state.screenTop = platform.screen->origin().y;
    state.screenWidth = platform.screen->screenWidth();
    state.screenHeight = platform.screen->screenHeight();
}

} // namespace vorlen
