#include "CaptureController.h"

#include <cstdlib>

namespace vorlen {

CaptureController::CaptureController(int screenWidth, int screenHeight)
    : m_selection(screenWidth, screenHeight)
{
    reset();
}

void CaptureController::reset()
{
    m_selection.reset();
    recompose(true);
}

void CaptureController::cancelSave()
{
    const bool held = m_selection.pressed;
    reset();
    if (held)
        m_selection.skipNextSelect = true;
}

void CaptureController::showBackgroundOnly()
{
    m_scene = CaptureScene{};
}

Point CaptureController::selectionSize() const
{
    return {std::abs(m_selection.selection.width()), std::abs(m_selection.selection.height())};
}

void CaptureController::beginMessage(Point pointer)
{
    m_selection.hitTest(pointer);
    m_selection.chooseMode();
}

void CaptureController::recompose(bool clearing)
{
    if (clearing)
        m_selection.toolbarRect = m_selection.menuRect = Edges{};
    m_scene = CaptureScene{};
    if (m_selection.selected)
        drawSelection(m_selection.selection);
}

void CaptureController::drawSelection(const Edges& drawn)
{
    m_scene.selection = true;
    m_scene.selectionDrawn = drawn;
    m_scene.sizeLabel = selectionSize();
}

Edges CaptureController::monitorAt(Point point) const
{
    for (const Edges& monitor : m_monitors)
        if (point.x >= monitor.left && point.x < monitor.right && point.y >= monitor.top &&
            point.y < monitor.bottom)
            return monitor;
    return {0, 0, m_selection.screenWidth(), m_selection.screenHeight()};
}

void CaptureController::drawToolbar(CapturePanels::ToolbarHit highlight)
{
    // Placed anew on every draw, so it follows the selection.
    const Edges& selection = m_selection.selection;
    m_selection.toolbarRect = CapturePanels::placeToolbar(
        selection, monitorAt({selection.right - 1, selection.bottom - 1}));
    m_scene.toolbar = true;
    m_scene.toolbarRect = m_selection.toolbarRect;
    m_scene.toolbarHighlight = highlight.highlighted() ? highlight : CapturePanels::ToolbarHit{};
}

void CaptureController::drawMenu(CapturePanels::MenuHit highlight)
{
    m_scene.menu = true;
    m_scene.menuRect = m_selection.menuRect;
    m_scene.menuHighlight = highlight;
}

void CaptureController::drawMagnifier(Point pointer)
{
    m_scene.magnifier = true;
    m_scene.pointer = pointer;
    m_scene.pointerMonitor = monitorAt(pointer);
    m_scene.sizeLabel = selectionSize();
}

void CaptureController::hideMenu()
{
    m_selection.menuShown = false;
    m_selection.menuRect = Edges{};
    recompose(true);
    drawToolbar();
}

CaptureCommand CaptureController::mouseMove(Point p)
{
    beginMessage(p);
    CaptureSelection& s = m_selection;
    if (!s.pressed) {
        if (s.selected) {
            recompose(false);
            if (s.menuShown) {
                drawToolbar();
                drawMenu(CapturePanels::hitMenu(s.menuRect, p));
            } else {
                // The hover is hit-tested against where the toolbar stands now.
                drawToolbar();
                drawToolbar(CapturePanels::hitToolbar(s.toolbarRect, p));
            }
        } else {
            recompose(false);
            drawMagnifier(p);
        }
        return CaptureCommand::None;
    }
    switch (s.mode) {
    case CaptureMode::Draw: {
        const Edges drawn = s.rubberBand(p);
        m_scene = CaptureScene{};
        drawSelection(drawn);
        drawMagnifier(p);
        break;
    }
    case CaptureMode::Adjust: {
        Edges drawn;
        if (s.adjust(p, drawn)) {
            m_scene = CaptureScene{};
            drawSelection(drawn);
        }
        drawMagnifier(p);
        break;
    }
    case CaptureMode::Drag:
        s.drag(p);
        recompose(false);
        drawToolbar();
        break;
    case CaptureMode::None:
        break;
    }
    return CaptureCommand::None;
}

CaptureCommand CaptureController::leftDown(Point p)
{
    beginMessage(p);
    CaptureSelection& s = m_selection;
    s.pressed = true;
    if (s.hitZone != HitZone::Menu && s.menuShown)
        hideMenu();
    else if (s.hitZone == HitZone::Toolbar)
        return pressToolbar(p);
    else if (s.hitZone == HitZone::Menu)
        return pressMenu(p);
    else if (s.mode == CaptureMode::Draw)
        s.anchor = p;
    else if (s.mode == CaptureMode::Adjust || s.mode == CaptureMode::Drag)
        s.handleGrabbed = true;
    return CaptureCommand::None;
}

CaptureCommand CaptureController::pressToolbar(Point p)
{
    const CapturePanels::ToolbarHit hit = CapturePanels::hitToolbar(m_selection.toolbarRect, p);
    drawToolbar(hit);
    switch (hit.button) {
    case CapturePanels::SaveButton:
        return CaptureCommand::Save;
    case CapturePanels::CloseButton:
        return CaptureCommand::Close;
    case CapturePanels::FinishButton:
        return CaptureCommand::Finish;
    default:
        return CaptureCommand::None;
    }
}

CaptureCommand CaptureController::pressMenu(Point p)
{
    const CapturePanels::MenuHit hit = CapturePanels::hitMenu(m_selection.menuRect, p);
    drawMenu(hit);
    switch (hit.item) {
    case CapturePanels::ReselectItem:
        reset();
        // The release of this very click must not complete an empty selection.
        m_selection.skipNextSelect = true;
        return CaptureCommand::None;
    case CapturePanels::FinishItem:
        return CaptureCommand::Finish;
    case CapturePanels::SaveItem:
        return CaptureCommand::Save;
    case CapturePanels::ExitItem:
        return CaptureCommand::Close;
    default:
        return CaptureCommand::None;
    }
}

CaptureCommand CaptureController::leftUp(Point p)
{
    beginMessage(p);
    CaptureSelection& s = m_selection;
    s.pressed = s.handleGrabbed = false;
    s.anchor = s.dragOffset = s.size = Point{CaptureSelection::kUnset, CaptureSelection::kUnset};
    switch (s.mode) {
    case CaptureMode::Draw:
        if (s.skipNextSelect) {
            s.skipNextSelect = false;
        } else {
            s.selected = true;
            recompose(true);
            drawToolbar();
        }
        break;
    case CaptureMode::Adjust:
        recompose(true);
        drawToolbar();
        break;
    case CaptureMode::Drag:
        drawToolbar();
        break;
    case CaptureMode::None:
        break;
    }
    return CaptureCommand::None;
}

CaptureCommand CaptureController::leftDoubleClick(Point p)
{
    beginMessage(p);
    return m_selection.selected ? CaptureCommand::Finish : CaptureCommand::None;
}

CaptureCommand CaptureController::rightUp(Point p)
{
    beginMessage(p);
    CaptureSelection& s = m_selection;
    if (s.mode == CaptureMode::Draw)
        return CaptureCommand::Close;
    if (s.mode == CaptureMode::Adjust)
        return CaptureCommand::None;
    if (s.mode == CaptureMode::Drag) {
        recompose(true);
        drawToolbar();
        s.menuShown = true;
        s.menuRect = CapturePanels::placeMenu(p, monitorAt(p));
        drawMenu();
        return CaptureCommand::None;
    }
    if (s.hitZone == HitZone::Outside) {
        if (!s.selected)
            return CaptureCommand::Close;
        reset();
    } else if (s.hitZone == HitZone::Toolbar && s.menuShown) {
        hideMenu();
    }
    return CaptureCommand::None;
}

} // namespace vorlen
