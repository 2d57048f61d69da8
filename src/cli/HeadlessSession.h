#pragma once
#include "CommandLogView.h"
#include "app/AppState.h"
#include "app/SettingsStore.h"
#include "core/Core.h"
#include "platform/ExitRescue.h"
#include "platform/Platform.h"

#include <memory>
#include <vector>

namespace vorlen {

// The platform, settings, shared state and core objects of a command that works without a
// window, prepared by the start-up steps the window shares.
class HeadlessSession {
public:
    // Null, with the reason printed on stderr, when there is no platform (no X display).
    static std::unique_ptr<HeadlessSession> open(CommandLogView view);

    Platform& platform() { return *m_platform; }
    AppState& state() { return m_state; }
    Core& core() { return m_core; }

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
    // After the state and the platform, so its workers end before they go.
    Core m_core;
    // A lost X server ends the process from inside Xlib: unsaved rows are kept first.
    ExitRescue m_exitRescue;
};

} // namespace vorlen
