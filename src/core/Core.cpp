#include "Core.h"
#include "app/AppState.h"
#include "platform/Platform.h"

namespace vorlen {

// The evaluator only keeps a reference to the playback, which it first uses once a run plays,
// so it may be handed the member before that is built.
Core::Core(AppState& state, Platform& platform)
    : m_files(state), m_stillTimer(*platform.clock),
      m_monitor(
          state, m_stillTimer, [&platform] { return platform.injector->cursorPos(); },
          platform.capture.get(), platform.windows.get()),
      m_automation(*platform.screen,
                   [&state](const std::string& line) { state.window.appendLog(line); }),
      m_pictureSearch(*platform.screen),
      m_policies(state, m_automation, m_pictureSearch, m_files, m_playback),
      m_playback(state, *platform.injector)
{
    m_stillTimer.setHandler([this] { m_monitor.onStillTimer(); });
    m_playback.setPolicyWaiter(m_policies);
    m_playback.setWindowQuery(platform.windows.get());
}

} // namespace vorlen
