/*
 * Computes where the toolbar, menu and magnifier go and translates a pointer position into a
 * button or item. Placement works in screen coordinates; the hit tests subtract the panel's corner
 * and search a fixed table in panel coordinates. The tables and the panel pictures describe the
 * same layout, so a change to one needs the same change in the other.
 */
#include "CapturePanels.h"

#include <array>

namespace vorlen {

namespace {

// Both ends of each range are inclusive.
struct ToolbarEntry {
    int button;
    int from;
    int to;
    int highlightFrom;
    int highlightTo;
};

// Button 6 (undo) highlights wider than it hits; button 9 (the drop-down arrow) never lights.
constexpr std::array<ToolbarEntry, 11> kToolbar{{
    {1, 6, 28, 6, 28},
    {2, 32, 54, 32, 54},
    {3, 58, 80, 58, 80},
    {4, 84, 106, 84, 106},
    {5, 110, 132, 110, 132},
    {6, 144, 158, 144, 166},
    {7, 170, 192, 170, 192},
    {8, 196, 219, 196, 219},
    {9, 220, 228, 0, 0},
    {10, 241, 262, 241, 262},
    {11, 267, 321, 267, 321},
}};

struct MenuEntry {
    int item;
    int from;
    int to;
};

// The gaps 134..138 and 204..208 are the separators.
constexpr std::array<MenuEntry, 11> kMenu{{
    {1, 2, 24},
    {2, 24, 46},
    {3, 46, 68},
    {4, 68, 90},
    {5, 90, 112},
    {6, 112, 134},
    {7, 138, 160},
    {8, 160, 182},
    {9, 182, 204},
    {10, 208, 230},
    {11, 230, 252},
}};

constexpr int kToolbarGap = 6;
constexpr int kToolbarImageHeight = 24;
constexpr int kScreenMargin = 5;

} // namespace

Edges CapturePanels::placeToolbar(const Edges& selection, const Edges& monitor)
{
    Edges bar;
    bar.right = selection.right;
    bar.left = bar.right - kToolbarWidth;
    // The 34 pixels are the gap of 6 plus the toolbar's 28. On a monitor ending at 1080 a
    // selection bottom of 1046 still fits, giving 1052..1080, but 1047 does not.
    if (selection.bottom + kToolbarImageHeight + 10 <= monitor.bottom) {
        bar.top = selection.bottom + kToolbarGap;
        bar.bottom = bar.top + kToolbarHeight;
    } else if (selection.top - kToolbarImageHeight - 8 > monitor.top) {
        bar.top = selection.top - kToolbarHeight - 4;
        bar.bottom = selection.top - 4;
    } else {
        bar.top = selection.top + kScreenMargin;
        bar.bottom = bar.top + kToolbarHeight;
    }
    if (bar.left < monitor.left + kScreenMargin) {
        // right must be moved first, as it needs the old left to keep the width. With a monitor
        // starting at 0, a bar of -129..200 becomes 5..334.
        bar.right = bar.right - bar.left + monitor.left + kScreenMargin;
        bar.left = monitor.left + kScreenMargin;
    }
    return bar;
}

Edges CapturePanels::placeMenu(Point pointer, const Edges& monitor)
{
    Edges menu;
    // 159 is the offset of 4 plus the width of 155. If the monitor ends at 1920, a pointer at 1751
    // opens the menu at 1755, one at 1752 flips it to 1593.
    menu.left = pointer.x + 159 > monitor.right - 10 ? pointer.x - 159 : pointer.x + 4;
    menu.top = pointer.y + 260 > monitor.bottom - 10 ? pointer.y - 258 : pointer.y + 4;
    menu.right = menu.left + kMenuWidth;
    menu.bottom = menu.top + kMenuHeight;
    return menu;
}

Point CapturePanels::placeMagnifier(Point pointer, const Edges& monitor)
{
    // Flipped to the left, the 124-pixel panel and its three-pixel shadow end just before the
    // pointer's column.
    return {pointer.x + 135 > monitor.right ? pointer.x - 127 : pointer.x + 5,
            pointer.y + 170 > monitor.bottom ? pointer.y - 145 : pointer.y + 25};
}

CapturePanels::ToolbarHit CapturePanels::hitToolbar(const Edges& toolbar, Point pointer)
{
    const int x = pointer.x - toolbar.left;
    const int y = pointer.y - toolbar.top;
    if (y < 3 || y > 23)
        return {};
    // Button 9 is returned with an empty span, so it can be clicked without lighting up. Gaps
    // between buttons fall through to NoButton.
    for (const ToolbarEntry& entry : kToolbar)
        if (x >= entry.from && x <= entry.to)
            return {entry.button, entry.highlightFrom, entry.highlightTo};
    return {};
}

CapturePanels::MenuHit CapturePanels::hitMenu(const Edges& menu, Point pointer)
{
    const int x = pointer.x - menu.left;
    const int y = pointer.y - menu.top;
    if (x < 2 || x > 153)
        return {};
    // Neighbouring rows share their border value, so the table's order decides: y = 24 matches
    // item 1 first.
    for (const MenuEntry& entry : kMenu)
        if (y >= entry.from && y <= entry.to)
            return {entry.item, entry.from};
    return {};
}

} // namespace vorlen
