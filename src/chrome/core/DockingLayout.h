#pragma once
#include "DockRect.h"
#include "DockingRules.h"

#include <cstddef>
#include <vector>

namespace vorlen {

// What a tool window is to the docking rules.
struct DockRole {
    // The lab sits at the main window's right edge; while it is open every other tool window
    // keeps to the left side.
    bool lab = false;
    // Where the window opens when no other side window is open: this far below the main
    // window's top.
    int openingOffset = 0;
    // Opening next to an open side window: just above it (true) or just below it (false).
    bool opensAbove = false;
};

// A window to move: the new outer top-left corner of tool window `window`.
struct DockMove {
    int window = 0;
    int left = 0;
    int top = 0;
    bool operator==(const DockMove&) const = default;
};

// The docking of tool windows to the main window, as pure geometry. The windows report where
// they are (their outer frames) and apply the moves returned. Each call runs the handlers of
// the windows it moves until none finds anything more to change, so the moves it returns,
// when they come back as position changes, return no further moves.
class DockingLayout {
public:
    explicit DockingLayout(DockRect main);

    // Registers a tool window, closed, at the given frame; returns its id (0, 1, ...).
    int add(DockRole role, DockRect frame);
    // The window opens with the given frame size: its opening place, then docked. Opening the
    // lab also sends the other open windows to the left side. An open window stays put.
    std::vector<DockMove> open(int window, int width, int height);
    // Closed windows take no part until they open again.
    void close(int window);
    // The window's frame changed, by the user or by a move that came back.
    std::vector<DockMove> windowMoved(int window, DockRect frame);
    // The main window moved or changed size (not while it is minimised: then nothing moves and
    // the windows come back where they were on restore). Open windows follow on their sides.
    std::vector<DockMove> mainMoved(DockRect main);

    // The part of the screen windows may use (without panels). After the docking rules every
    // open window is kept with its title bar inside it, so a window docked beside a main window
    // at a screen edge can still be reached. An empty area (the default) keeps nothing.
    void setAvailableArea(DockRect area) { m_area = area; }

    bool isOpen(int window) const { return m_windows[index(window)].open; }
    DockRect frame(int window) const { return m_windows[index(window)].frame; }
    // The top as of the window's last handled move.
    int lastTop(int window) const { return m_windows[index(window)].lastTop; }
    DockRect mainFrame() const { return m_main; }
    // The main window's top as of its last handled move.
    int mainLastTop() const { return m_mainLastTop; }

private:
    struct Docked {
        DockRole role;
        DockRect frame;
        int lastTop = 0;
        bool open = false;
    };

    // Far above what the rules need (a handful of passes); it only bounds the work should the
    // rules ever chase each other.
    static constexpr int kMaxPasses = 64;
    // The height of a frame's top strip that must stay inside the area: a title bar to drag.
    static constexpr int kTitleBarHeight = 24;

    static std::size_t index(int window) { return static_cast<std::size_t>(window); }
    bool labOpen() const;
    // Runs the handlers of the queued windows, and of every window a handler moves, until no
    // handler changes anything; returns the windows whose frames differ from `before`.
    std::vector<DockMove> settle(std::vector<int> queue, const std::vector<DockRect>& before);
    std::vector<DockRect> frames() const;
    // One run of a window's position handler; appends the windows it moved.
    void handleSideWindow(int window, std::vector<int>& moved);
    void handleLab(int window, std::vector<int>& moved);
    // Keeps the window apart from another open side window on its side; returns true when
    // that other window had to move.
    bool keepApart(VerticalPush push, DockRect& window, DockRect& other) const;
    bool overlapsSideWindow(int window, const DockRect& frame) const;
    void snapTop(int window, DockRect& frame) const;
    void keepReachable(Docked& window) const;

    std::vector<Docked> m_windows;
    DockRect m_main;
    int m_mainLastTop;
    DockRect m_area;
};

} // namespace vorlen
