#include "TimeoutHandler.h"
#include "app/AppState.h"
#include "app/StopToken.h"
#include "playback/Playback.h"
#include "script/ScriptFiles.h"

#include <chrono>

namespace vorlen {

namespace {

// The loaders raise their flags without waking anyone; a short re-check keeps the wait far
// below the 100 ms poll it replaces while costing nothing measurable.
constexpr std::chrono::milliseconds kLoadRecheck{2};

} // namespace

TimeoutHandler::TimeoutHandler(AppState& state, ScriptFiles& files, Playback& playback)
    : m_state(state), m_files(files), m_playback(playback)
{
}

bool TimeoutHandler::handle(const std::string& scriptPath, const StopToken& stop)
{
    std::lock_guard lock(m_mutex);
    if (stop.stopRequested())
        return false;
    // The earlier timeout run plays the very lists about to be emptied and refilled: its
    // workers must be gone first, or they would play rows of two scripts.
    m_playback.stopTimeoutRun();
    // Clears both policyLoadDone flags before the loaders start. A file that cannot be read
    // leaves empty lists with both flags raised, so the run below plays nothing and ends.
    m_files.loadScriptIntoPolicyLists(scriptPath);
    if (!waitUntilLoaded(stop))
        return false;
    if (!m_playback.mainRun().active() || stop.stopRequested())
        return false;
    m_state.window.appendLog(CoreMessage::stamped(MessageKind::TimeoutHandling));
    m_playback.startTimeoutRun();
    return true;
}

bool TimeoutHandler::waitUntilLoaded(const StopToken& stop) const
{
    const LoadDone& done = m_files.policyLoadDone();
    return stop.waitUntil([&] { return done.mouse.load() && done.keyboard.load(); }, kLoadRecheck);
}

} // namespace vorlen
