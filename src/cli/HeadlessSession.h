#pragma once
#include "CommandLogView.h"
#include "app/AppState.h"
#include "app/SettingsStore.h"
#include "platform/Platform.h"

#include <memory>

namespace vorlen {

// The platform, settings and shared state of a command that works without a window,
// prepared as the window's start-up prepares them: operation names, settings, script key and
// screen size.
class HeadlessSession {
public:
    // Null, with the reason printed on stderr, when there is no platform (no X display).
    static std::unique_ptr<HeadlessSession> open(CommandLogView view);

    Platform& platform() { return *m_platform; }
    AppState& state() { return m_state; }

private:
    HeadlessSession(std::unique_ptr<Platform> platform, CommandLogView view);

    std::unique_ptr<Platform> m_platform;
    SettingsStore m_settings;
    CommandLogView m_view;
    AppState m_state;
};

} // namespace vorlen
