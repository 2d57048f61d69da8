#include "WaitStatus.h"
#include "app/AppState.h"
#include "platform/Clock.h"

namespace vorlen {

WaitStatus::WaitStatus(AppState& state, std::string what)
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
    m_state.window.setStatusField(0, m_what + " 已等 " + std::to_string(seconds) + " 秒");
}

} // namespace vorlen
