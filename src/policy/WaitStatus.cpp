#include "WaitStatus.h"
#include "app/AppState.h"
#include "platform/Clock.h"

namespace vorlen {

WaitStatus::WaitStatus(AppState& state, CoreMessage what)
    : m_state(state), m_what(std::move(what)), m_start(state.clock.nowMs())
{
    update();
}

WaitStatus::~WaitStatus()
{
    m_state.window.setStatusField(0, {});
}

void WaitStatus::update()
{
    const int64_t seconds = (m_state.clock.nowMs() - m_start) / 1000;
    if (seconds == m_shownSeconds)
        return;
    m_shownSeconds = seconds;
    CoreMessage shown = m_what;
    shown.waitedSeconds = seconds;
    m_state.window.setStatusField(0, shown);
}

} // namespace vorlen
