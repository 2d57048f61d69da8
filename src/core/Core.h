#pragma once
#include "automation/PictureSearch.h"
#include "automation/ScreenAutomation.h"
#include "playback/Playback.h"
#include "policy/PolicyEvaluator.h"
#include "recorder/Monitor.h"
#include "recorder/QtStillTimer.h"
#include "script/ScriptFiles.h"

namespace vorlen {

class AppState;
struct Platform;

// The recorder, the script files, playback and what its policies wait with, wired together
// once for the window and for the command line. The state and the platform outlive it.
class Core {
public:
    Core(AppState& state, Platform& platform);
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    ScriptFiles& files() { return m_files; }
    Monitor& monitor() { return m_monitor; }
    ScreenAutomation& automation() { return m_automation; }
    Playback& playback() { return m_playback; }

private:
    // Members are destroyed in reverse order. Playback is last, so it goes first: its
    // destructor joins the workers, which use the policies, the picture search and the script
    // files (a timeout loads a script) declared above it. The monitor keeps a reference to the
    // still timer, so the timer is declared before it and outlives it.
    ScriptFiles m_files;
    QtStillTimer m_stillTimer;
    Monitor m_monitor;
    ScreenAutomation m_automation;
    PictureSearch m_pictureSearch;
    PolicyEvaluator m_policies;
    Playback m_playback;
};

} // namespace vorlen
