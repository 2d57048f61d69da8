/*
 * Sets up what a command without a window needs and ties its stop keys to the platform. A session
 * exists only if a platform could be opened; its constructor then attaches the view, prepares the
 * state and arms the handling of a lost desktop, in that order.
 */
#include "HeadlessSession.h"
#include "core/StartUpSteps.h"

#include <cstdio>

namespace vorlen {

std::unique_ptr<HeadlessSession> HeadlessSession::open(CommandLogView view)
{
    std::unique_ptr<Platform> platform = openPlatform();
    if (!platform)
        return nullptr;
    // The constructor is private, which rules out make_unique.
    return std::unique_ptr<HeadlessSession>(
        new HeadlessSession(std::move(platform), std::move(view)));
}

// Members are built in the order they are declared: the state needs the platform's clock and the
// settings, the core needs the state, and the rescue calls into the core.
HeadlessSession::HeadlessSession(std::unique_ptr<Platform> platform, CommandLogView view)
    : m_platform(std::move(platform)), m_view(std::move(view)),
      m_state(*m_platform->clock, m_settings), m_core(m_state, *m_platform),
      m_exitRescue([this] { (void)m_core.files().saveRecoveryScript(); })
{
    m_state.window.attachView(&m_view);
    // Runs once the view is attached, so messages of the preparation have somewhere to go.
    prepareState(m_state, *m_platform);
    if (m_platform->catchDesktopLoss)
        m_platform->catchDesktopLoss();
}

bool HeadlessSession::canInject(const char* prefix) const
{
    const std::string failure = m_platform->injector->failure();
    if (failure.empty())
        return true;
    std::fprintf(stderr, "%scannot inject input: %s\n", prefix, failure.c_str());
    return false;
}

bool HeadlessSession::registerStopKeys(const char* prefix, std::vector<HotkeyBinding> bindings)
{
    const std::string taken = registerHotkeyBindings(*m_platform->hotkeys, std::move(bindings));
    if (taken.empty())
        return true;
    // Most often a Vorlen window on this display: a press then starts or stops its own
    // playback or recording, never this command.
    std::fprintf(
        stderr,
        "%s%s held by another program (a Vorlen window?), which gets those presses instead of "
        "this command; stop it with Ctrl+C\n",
        prefix, taken.c_str());
    return false;
}

} // namespace vorlen
