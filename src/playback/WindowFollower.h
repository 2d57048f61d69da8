#pragma once
#include "PlayerServices.h"
#include "app/WindowMark.h"
#include "platform/WindowQuery.h"

#include <optional>
#include <string>
#include <vector>

namespace vorlen {

class EventTable;
class PlaybackRun;
class StopToken;
struct MouseRowView;

// The window a mark names among the open ones (topmost first): the first with the same class
// and title; otherwise the one window of that class when there is exactly one (a title that
// changed, such as a document's name); none when absent or ambiguous.
std::optional<WindowInfo> chooseWindow(const std::vector<WindowInfo>& windows,
                                       const WindowMark& mark);

// How far a followed row moves from its recorded place: by (dx, dy), so that its point lands
// at the recorded offset in the window's frame now. `waited` tells that the window was not
// open at first and the row waited for it (a wait of unknown length), which ended at
// `endedUs` (the waiter's clock); the mouse list goes on from there.
struct FollowShift {
    int dx = 0;
    int dy = 0;
    bool waited = false;
    int64_t endedUs = 0;
};

// "跟随窗口" for one mouse row: finds the row's window and works out its shift. A window that
// is not open is waited for like a picture (PolicyWaiter::windowWait); when it does not come,
// the row plays at its recorded place and the log says so. While it looks, the run's keyboard
// rows from the row's start on are held (PlaybackRun::holdKeysFrom).
class WindowFollower {
public:
    explicit WindowFollower(const PlayerServices& services) : m_services(services) {}

    // Whether the row is followed in this run: the option is on, the desktop can tell its
    // windows and the row carries a well-formed mark.
    bool follows(const MouseRowView& row) const;
    // The shift of a row recorded at (x, y), the first point for a track; `durationCell` is
    // the row's Duration cell as it is now (a policy may have been put in). No shift for a
    // row that is not followed.
    FollowShift follow(PlaybackRun& run, const MouseRowView& row, const std::string& durationCell,
                       int x, int y, const StopToken& stop);
    // Before the mouse list waits for the end of `row`: when the next row is followed, the
    // keyboard rows from that end on wait until its window is found. A policy row's end is
    // unknown, so the keys wait from now.
    void holdKeysBeforeNext(PlaybackRun& run, EventTable& list, int row,
                            const MouseRowView& cells) const;

private:
    PlayerServices m_services;
};

} // namespace vorlen
