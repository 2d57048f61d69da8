#include "DockingLayout.h"

#include <algorithm>

namespace vorlen {

DockingLayout::DockingLayout(DockRect main) : m_main(main), m_mainLastTop(main.top) {}

int DockingLayout::add(DockRole role, DockRect frame)
{
    m_windows.push_back({role, frame, 0, false});
    return static_cast<int>(m_windows.size()) - 1;
}

bool DockingLayout::labOpen() const
{
    return std::any_of(m_windows.begin(), m_windows.end(),
                       [](const Docked& w) { return w.open && w.role.lab; });
}

std::vector<DockRect> DockingLayout::frames() const
{
    std::vector<DockRect> result;
    result.reserve(m_windows.size());
    for (const Docked& w : m_windows)
        result.push_back(w.frame);
    return result;
}

std::vector<DockMove> DockingLayout::open(int window, int width, int height)
{
    Docked& self = m_windows[index(window)];
    if (self.open)
        return {};
    const std::vector<DockRect> before = frames();
    self.open = true;
    self.frame.width = width;
    self.frame.height = height;
    std::vector<int> queue{window};
    if (self.role.lab) {
        self.frame.top = m_main.top;
        for (std::size_t i = 0; i < m_windows.size(); ++i) {
            Docked& other = m_windows[i];
            if (static_cast<int>(i) == window || !other.open || other.role.lab)
                continue;
            // Just outside the left edge: its handler docks it there.
            other.frame.left = m_main.left - other.frame.width;
            queue.push_back(static_cast<int>(i));
        }
    } else {
        // Just right of the main window: the handler docks it on the right unless the lab
        // is open.
        self.frame.left = m_main.right();
        const auto stack = std::find_if(m_windows.begin(), m_windows.end(), [&](const Docked& w) {
            return &w != &self && w.open && !w.role.lab;
        });
        if (stack == m_windows.end()) {
            self.frame.top = m_main.top + self.role.openingOffset;
        } else if (self.role.opensAbove) {
            self.frame.top = stack->frame.top - height;
            self.lastTop = self.frame.top;
        } else {
            self.frame.top = stack->frame.bottom();
        }
    }
    std::vector<DockMove> moves = settle(std::move(queue), before);
    // The opened window is placed even when its old frame happens to be the right place.
    if (std::none_of(moves.begin(), moves.end(),
                     [&](const DockMove& move) { return move.window == window; }))
        moves.insert(moves.begin(), {window, self.frame.left, self.frame.top});
    return moves;
}

void DockingLayout::close(int window)
{
    m_windows[index(window)].open = false;
}

std::vector<DockMove> DockingLayout::windowMoved(int window, DockRect frame)
{
    Docked& self = m_windows[index(window)];
    self.frame = frame;
    if (!self.open)
        return {};
    return settle({window}, frames());
}

std::vector<DockMove> DockingLayout::mainMoved(DockRect main)
{
    const std::vector<DockRect> before = frames();
    const DockRect old = m_main;
    const bool lab = labOpen();
    m_main = main;
    // All windows shift before any handler runs: shifted one by one, a window would meet
    // the other one still at its old place and be pushed apart from it.
    const int shift = main.top - m_mainLastTop;
    std::vector<int> queue;
    for (std::size_t i = 0; i < m_windows.size(); ++i) {
        Docked& w = m_windows[i];
        if (!w.open)
            continue;
        w.frame.top += shift;
        // A window keeps its side however far the main window jumps in one step.
        if (!w.role.lab)
            w.frame.left = dockedLeft(m_main, w.frame, dockSide(old, w.frame, lab));
        queue.push_back(static_cast<int>(i));
    }
    m_mainLastTop = main.top;
    return settle(std::move(queue), before);
}

std::vector<DockMove> DockingLayout::settle(std::vector<int> queue,
                                            const std::vector<DockRect>& before)
{
    for (int pass = 0; pass < kMaxPasses && !queue.empty(); ++pass) {
        const int window = queue.front();
        queue.erase(queue.begin());
        if (!m_windows[index(window)].open)
            continue;
        std::vector<int> moved;
        if (m_windows[index(window)].role.lab)
            handleLab(window, moved);
        else
            handleSideWindow(window, moved);
        for (int w : moved)
            if (std::find(queue.begin(), queue.end(), w) == queue.end())
                queue.push_back(w);
    }
    for (Docked& docked : m_windows)
        if (docked.open)
            keepReachable(docked);
    std::vector<DockMove> moves;
    for (std::size_t i = 0; i < m_windows.size(); ++i) {
        const DockRect& now = m_windows[i].frame;
        if (now.left != before[i].left || now.top != before[i].top)
            moves.push_back({static_cast<int>(i), now.left, now.top});
    }
    return moves;
}

void DockingLayout::keepReachable(Docked& window) const
{
    if (m_area.width <= 0 || m_area.height <= 0)
        return;
    DockRect& frame = window.frame;
    frame.left =
        std::clamp(frame.left, m_area.left, std::max(m_area.left, m_area.right() - frame.width));
    frame.top =
        std::clamp(frame.top, m_area.top, std::max(m_area.top, m_area.bottom() - kTitleBarHeight));
    // The place it was kept at is where it is meant to be, not a move of the user's.
    window.lastTop = frame.top;
}

void DockingLayout::handleSideWindow(int window, std::vector<int>& moved)
{
    Docked& self = m_windows[index(window)];
    DockRect frame = self.frame;
    frame.left = dockedLeft(m_main, frame, dockSide(m_main, frame, labOpen()));
    const VerticalPush push = keepInVerticalRange(m_main, frame);
    // A window that grew (the window manager's frame arrives after the window opened) can
    // overlap the other one without its top changing.
    if (frame.top != self.lastTop || overlapsSideWindow(window, frame)) {
        for (std::size_t i = 0; i < m_windows.size(); ++i) {
            Docked& other = m_windows[i];
            if (&other == &self || !other.open || other.role.lab || other.frame.left != frame.left)
                continue;
            if (keepApart(push, frame, other.frame))
                moved.push_back(static_cast<int>(i));
        }
    }
    self.lastTop = frame.top;
    snapTop(window, frame);
    if (!(frame == self.frame)) {
        self.frame = frame;
        moved.push_back(window);
    }
}

void DockingLayout::handleLab(int window, std::vector<int>& moved)
{
    Docked& self = m_windows[index(window)];
    DockRect frame = self.frame;
    frame.left = m_main.right() - kDockEdgeOverlap;
    keepInVerticalRange(m_main, frame);
    snapTop(window, frame);
    if (!(frame == self.frame)) {
        self.frame = frame;
        moved.push_back(window);
    }
}

bool DockingLayout::keepApart(VerticalPush push, DockRect& window, DockRect& other) const
{
    switch (push) {
    case VerticalPush::Down:
        if (other.top >= window.bottom())
            return false;
        other.top = window.bottom();
        return true;
    case VerticalPush::Up:
        if (window.top >= other.bottom())
            return false;
        other.top = window.top - other.height;
        return true;
    case VerticalPush::None:
        if (window.top > other.bottom())
            return false;
        // Below the other window when the top lies in its lower half, above it otherwise.
        if (window.top - other.top > other.height / 2)
            window.top = other.bottom();
        else if (other.top <= window.bottom())
            window.top = other.top - window.height;
        return false;
    }
    return false;
}

bool DockingLayout::overlapsSideWindow(int window, const DockRect& frame) const
{
    for (std::size_t i = 0; i < m_windows.size(); ++i) {
        const Docked& other = m_windows[i];
        if (static_cast<int>(i) != window && other.open && !other.role.lab &&
            other.frame.left == frame.left && overlapVertically(frame, other.frame))
            return true;
    }
    return false;
}

void DockingLayout::snapTop(int window, DockRect& frame) const
{
    if (!snapsToMainTop(m_main, frame))
        return;
    DockRect snapped = frame;
    snapped.top = m_main.top;
    // Snapping over the other window would only be undone by keeping them apart, and the two
    // rules would undo each other for ever.
    if (!overlapsSideWindow(window, snapped))
        frame = snapped;
}

} // namespace vorlen
