#pragma once
#include "CommandLogView.h"
#include "app/AppState.h"
#include "app/SettingsStore.h"
#include "platform/Platform.h"

#include <memory>
#include <vector>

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

    // False, with one line on stderr after `prefix`, when input cannot be injected.
    bool canInject(const char* prefix) const;
    // Registers the keys that stop the command; says in one line on stderr which of them
    // another program holds (they reach that program, not this command) and that Ctrl+C stops
    // it. Returns true when every key was registered.
    bool registerStopKeys(const char* prefix, std::vector<HotkeyBinding> bindings);

private:
    HeadlessSession(std::unique_ptr<Platform> platform, CommandLogView view);

    std::unique_ptr<Platform> m_platform;
    SettingsStore m_settings;
    CommandLogView m_view;
    AppState m_state;
};

} // namespace vorlen
