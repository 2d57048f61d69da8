/*
 * Holds the selection and turns pointer positions into changes of it. hitTest sets hitZone,
 * chooseMode derives the mode and the grabbed handle from it, and rubberBand, adjust or drag then
 * moves the edges. These three work from anchor, size and dragOffset, where kUnset in both
 * coordinates means that the gesture has not started. Values left over from an earlier gesture
 * would be taken as the start of the next, so they have to be unset in between.
 */
#include "CaptureSelection.h"

#include <cstdlib>

namespace vorlen {

CaptureSelection::CaptureSelection(int screenWidth, int screenHeight)
    : m_screenWidth(screenWidth), m_screenHeight(screenHeight)
{
}

void CaptureSelection::reset()
{
    // mode and grabbedZone keep their values. The next chooseMode picks Draw anyway, since nothing
    // is selected or grabbed.
    selected = pressed = menuShown = handleGrabbed = false;
    // HitZone is cleared, so the pointer it was found for must be tested again.
    hitZone = HitZone::None;
    lastPointer = Point{kUnset, kUnset};
    clearPointerState();
    selection = toolbarRect = menuRect = Edges{};
}

void CaptureSelection::clearPointerState()
{
    anchor = dragOffset = size = Point{kUnset, kUnset};
}

HitZone CaptureSelection::selectionZone(Point p) const
{
    const auto [l, t, r, b] = selection;
    // The grip reaches two pixels to both sides of an edge. With left 100 and top 50 well away
    // from the other edges, (101, 51) is TopLeft, (150, 52) is Top and (150, 53) is Inside.
    if (p.x < l - kGrip || p.x > r + kGrip || p.y < t - kGrip || p.y > b + kGrip)
        return HitZone::Outside;
    // Later tests override earlier ones, so corners win over edges and edges over inside.
    HitZone zone = HitZone::None;
    const bool nearTop = std::abs(p.y - t) <= kGrip;
    const bool nearBottom = std::abs(p.y - b) <= kGrip;
    if (l + kGrip < p.x && p.x < r - kGrip && t + kGrip < p.y && p.y < b - kGrip)
        zone = HitZone::Inside;
    if (nearTop)
        zone = HitZone::Top;
    if (nearBottom)
        zone = HitZone::Bottom;
    // On a selection so narrow that both grips overlap, the left edge wins over the right.
    if (std::abs(p.x - l) <= kGrip)
        zone = nearTop ? HitZone::TopLeft : nearBottom ? HitZone::BottomLeft : HitZone::Left;
    else if (std::abs(p.x - r) <= kGrip)
        zone = nearTop ? HitZone::TopRight : nearBottom ? HitZone::BottomRight : HitZone::Right;
    return zone;
}

void CaptureSelection::hitTest(Point pointer)
{
    if (!selected || handleGrabbed || pointer == lastPointer)
        return;
    hitZone = selectionZone(pointer);
    // Panels cover the selection, and the menu is tested last because it is drawn over the
    // toolbar. An empty rectangle strictly contains no point, so clearing it is enough to take a
    // panel out of the test.
    if (toolbarRect.strictlyContains(pointer.x, pointer.y))
        hitZone = HitZone::Toolbar;
    if (menuRect.strictlyContains(pointer.x, pointer.y))
        hitZone = HitZone::Menu;
    lastPointer = pointer;
}

void CaptureSelection::chooseMode()
{
    // While a handle is held, mode and zone stay fixed, even if the pointer crosses other zones on
    // its way.
    if (handleGrabbed)
        return;
    if (!selected) {
        mode = CaptureMode::Draw;
    } else if (hitZone == HitZone::Inside) {
        mode = CaptureMode::Drag;
    } else if (isHandle(hitZone)) {
        grabbedZone = hitZone;
        mode = CaptureMode::Adjust;
    } else {
        mode = CaptureMode::None;
        grabbedZone = HitZone::None;
    }
}

// Widths of 0 and 1 both end up as 2: 50..50 and 50..51 each become 49..51. Wider rectangles are
// unchanged, so applying the rule twice does no harm.
Edges CaptureSelection::thinRectangleRule(Edges e)
{
    if (e.right - e.left == 0) {
        --e.left;
        ++e.right;
    } else if (e.right - e.left == 1) {
        --e.left;
    }
    if (e.bottom - e.top == 0) {
        --e.top;
        ++e.bottom;
    } else if (e.bottom - e.top == 1) {
        --e.top;
    }
    return e;
}

// anchor must already hold the press point. From (50, 50) to (50, 80) the returned rectangle keeps
// its width of 0, while selection is stored as 49..51.
Edges CaptureSelection::rubberBand(Point p)
{
    const Edges drawn = Edges::spanned(anchor.x, anchor.y, p.x, p.y);
    selection = thinRectangleRule(drawn);
    return drawn;
}

bool CaptureSelection::adjust(Point p, Edges& drawn)
{
    switch (grabbedZone) {
    case HitZone::Left:
    case HitZone::Right:
    case HitZone::Top:
    case HitZone::Bottom:
        // The first call only records the start; the selection stays as it was and is still
        // reported for drawing.
        if (size == Point{kUnset, kUnset}) {
            anchor = {selection.left, selection.top};
            size = {selection.width(), selection.height()};
        } else if (grabbedZone == HitZone::Left) {
            // Keeps the right edge in place, so size must be computed before anchor moves. With
            // left 100 and width 50, a pointer at 120 gives width 30; at 170 it gives -20, which
            // is spanned as 150..170. size keeps its sign, so pulling back reverses the turn.
            size.x = anchor.x + size.x - p.x;
            anchor.x = p.x;
        } else if (grabbedZone == HitZone::Right) {
            size.x = p.x - anchor.x;
        } else if (grabbedZone == HitZone::Top) {
            size.y = anchor.y + size.y - p.y;
            anchor.y = p.y;
        } else {
            size.y = p.y - anchor.y;
        }
        // Pulled across the opposite edge, the rectangle turns around.
        selection = thinRectangleRule(
            Edges::spanned(anchor.x, anchor.y, anchor.x + size.x, anchor.y + size.y));
        drawn = selection;
        return true;
    case HitZone::TopLeft:
    case HitZone::TopRight:
    case HitZone::BottomLeft:
    case HitZone::BottomRight: {
        // The opposite corner becomes the fixed point, and later calls work like rubberBand. A
        // press point still stored in anchor would be used instead.
        if (anchor == Point{kUnset, kUnset}) {
            const bool left = grabbedZone == HitZone::TopLeft || grabbedZone == HitZone::BottomLeft;
            const bool top = grabbedZone == HitZone::TopLeft || grabbedZone == HitZone::TopRight;
            anchor = {left ? selection.right : selection.left,
                      top ? selection.bottom : selection.top};
            return false;
        }
        drawn = Edges::spanned(anchor.x, anchor.y, p.x, p.y);
        selection = thinRectangleRule(drawn);
        return true;
    }
    default:
        return false;
    }
}

void CaptureSelection::drag(Point p)
{
    // The distance from pointer to corner is kept so that the selection does not jump to the
    // pointer. Nothing moves on this call.
    if (dragOffset == Point{kUnset, kUnset} && size == Point{kUnset, kUnset}) {
        dragOffset = {selection.left - p.x, selection.top - p.y};
        size = {selection.width(), selection.height()};
    } else if (selection.left >= 0 && selection.left + size.x <= m_screenWidth &&
               selection.top >= 0 && selection.top + size.y <= m_screenHeight) {
        // Against an edge the selection sticks to it and follows the pointer again from there.
        const auto follow = [](int pointer, int& offset, int length, int screen) {
            if (pointer + offset < 0 || pointer + offset + length > screen) {
                const int edge = pointer + offset >= 0 ? screen - length : 0;
                offset = edge - pointer;
                return edge;
            }
            return pointer + offset;
        };
        selection.left = follow(p.x, dragOffset.x, size.x, m_screenWidth);
        selection.top = follow(p.y, dragOffset.y, size.y, m_screenHeight);
    }
    // Right and bottom are rebuilt from the size recorded at the start, so dragging cannot change
    // the size.
    selection.right = selection.left + size.x;
    selection.bottom = selection.top + size.y;
}

} // namespace vorlen
