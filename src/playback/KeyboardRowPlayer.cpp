#include "KeyboardRowPlayer.h"
#include "PlaybackRun.h"
#include "RowText.h"
#include "RowWait.h"
#include "app/AppState.h"
#include "app/RowFormat.h"

#include <optional>
#include <string>

namespace vorlen {

void KeyboardRowPlayer::play(PlaybackRun& run, EventTable& list, const StopToken& stop)
{
    const int row = list.selection();
    const std::optional<KeyAction> action =
        keyActionOf(leadingInteger32(withoutMarks(list.text(row, ColXData))));
    // Scripts keep Windows virtual-key codes, which are one byte wide.
    const int vk = leadingInteger32(list.text(row, ColYData)) & 0xFF;

    if (stop.stopRequested())
        return;
    if (action)
        inject(run, vk, *action == KeyAction::Press);
    if (run.active()) {
        const std::string name = list.text(row, ColDuration);
        const std::string policy = list.text(row, ColPolicy);
        if (!waitAfterRow(m_services, run, Side::Keyboard, name, policy, stop))
            return;
    }
    if (stop.stopRequested())
        return;
    run.setRowDone(Side::Keyboard, true);
}

void KeyboardRowPlayer::inject(PlaybackRun& run, int vk, bool down)
{
    if (run.input().key(vk, down))
        return;
    if (run.firstUnmappedKey(vk))
        m_services.state.window.appendLog("无法模拟按键(虚拟键码 " + std::to_string(vk) + ") " +
                                          clockText());
}

} // namespace vorlen
