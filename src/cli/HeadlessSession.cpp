#include "HeadlessSession.h"
#include "app/ScriptKey.h"
#include "app/SettingsApplier.h"

#include <cstdio>

namespace vorlen {

std::unique_ptr<HeadlessSession> HeadlessSession::open(CommandLogView view)
{
    PlatformResult loaded = loadPlatform();
    if (!loaded.platform) {
        std::fprintf(stderr, "%s\n", loaded.error.c_str());
        return nullptr;
    }
    return std::unique_ptr<HeadlessSession>(
        new HeadlessSession(std::move(loaded.platform), std::move(view)));
}

HeadlessSession::HeadlessSession(std::unique_ptr<Platform> platform, CommandLogView view)
    : m_platform(std::move(platform)), m_view(std::move(view)),
      m_state(*m_platform->clock, m_settings)
{
    m_state.window.attachView(&m_view);
    for (const std::string& notice : m_platform->notices)
        m_state.window.appendLog(notice);
    fillOperationNames(m_state);
    loadSettings(m_state);
    m_state.scriptKey = loadScriptKey(m_settings);
    m_state.screenWidth = m_platform->screen->screenWidth();
    m_state.screenHeight = m_platform->screen->screenHeight();
}

} // namespace vorlen
