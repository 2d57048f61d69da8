#include "KeyboardRowPlayer.h"
#include "PlaybackRun.h"
#include "RowText.h"
#include "RowWait.h"
#include "app/AppState.h"
#include "app/RowView.h"

#include <optional>
#include <string>

namespace vorlen {
namespace {

CoreMessage keyMessage(MessageKind kind, int vk)
{
    CoreMessage message = CoreMessage::stamped(kind);
    message.number = vk;
    return message;
}

} // namespace

void KeyboardRowPlayer::play(PlaybackRun& run, EventTable& list, int row, const StopToken& stop)
{
    const KeyRowView cells = KeyRowView::of(list.row(row));

    if (stop.stopRequested())
        return;
    if (cells.action) {
        const bool down = *cells.action == KeyAction::Press;
        if (!run.input().withholds(cells.virtualKey, down, m_services.state.ownHotkeys))
            inject(run, cells.virtualKey, down);
        else if (down)
            m_services.state.window.appendLog(
                keyMessage(MessageKind::OwnHotkeyWithheld, cells.virtualKey));
    }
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
        m_services.state.window.appendLog(keyMessage(MessageKind::KeyNotInjected, vk));
}

} // namespace vorlen
