#pragma once
#include "app/CoreMessage.h"

#include <cstdint>

namespace vorlen {

class AppState;

// Tells on the status bar what a policy row waits for and for how long ("等待图片出现：a.bmp
// 已等 3 秒"), so that a long wait is not taken for a hang. Rewritten once a second at most;
// cleared when the wait ends. Used on a player's worker thread.
class WaitStatus {
public:
    WaitStatus(AppState& state, CoreMessage what);
    ~WaitStatus();
    WaitStatus(const WaitStatus&) = delete;
    WaitStatus& operator=(const WaitStatus&) = delete;

    // Call as often as the wait looks; writes only when the whole seconds changed.
    void update();

private:
    AppState& m_state;
    CoreMessage m_what;
    int64_t m_start;
    int64_t m_shownSeconds = -1;
};

} // namespace vorlen
