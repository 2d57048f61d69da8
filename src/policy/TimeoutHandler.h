#pragma once
#include <mutex>
#include <string>

namespace vorlen {

class AppState;
class Playback;
class ScriptFiles;
class StopToken;

// What a main-run picture wait does once its timeout has been reached — load
// another script into the hidden policy lists and play them in the timeout run while the wait goes
// on. Safe to call from both sides' waits at once: handlings take turns, since each reloads
// the same hidden lists.
class TimeoutHandler {
public:
    TimeoutHandler(AppState& state, ScriptFiles& files, Playback& playback);

    // Ends an earlier timeout run that still plays, reloads the hidden lists from `scriptPath`
    // (UTF-8; an unreadable file gives empty lists), waits for both loaders, then logs
    // "超时处理 " with the time and starts the timeout run without waiting for it. Returns false,
    // and starts nothing, when no demonstration runs any more or `stop` was requested.
    bool handle(const std::string& scriptPath, const StopToken& stop);

private:
    bool waitUntilLoaded(const StopToken& stop) const;

    AppState& m_state;
    ScriptFiles& m_files;
    Playback& m_playback;
    std::mutex m_mutex;
};

} // namespace vorlen
