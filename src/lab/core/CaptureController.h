#pragma once
#include "CaptureScene.h"
#include "CaptureSelection.h"

#include <vector>

namespace vorlen {

// What the overlay window must do after a message.
enum class CaptureCommand { None, Finish, Save, Close };

// The overlay's input controller: turns pointer and key messages into changes of the
// selection, into the scene the next frame shows, and into the commands that end or save
// the capture. Hit testing and the mode choice run first on every pointer message.
class CaptureController {
public:
    CaptureController(int screenWidth, int screenHeight);
    // The monitors in screen pixels, for the panels to keep to; without them, or for a place
    // on none, the whole screen is one.
    void setMonitors(std::vector<Edges> monitors) { m_monitors = std::move(monitors); }
    Edges monitorAt(Point point) const;

    CaptureCommand mouseMove(Point pointer);
    CaptureCommand leftDown(Point pointer);
    CaptureCommand leftUp(Point pointer);
    CaptureCommand leftDoubleClick(Point pointer);
    CaptureCommand rightUp(Point pointer);
    CaptureCommand escape() { return CaptureCommand::Close; }
    // Back to drawing: the menu's "重新选择截图区域" and a cancelled save.
    void reset();
    // A save dialog cancelled: reset, and when the click that asked for the save is still
    // held, its release must not complete an empty selection.
    void cancelSave();
    // The frame of a save: the dimmed screen alone.
    void showBackgroundOnly();

    const CaptureSelection& selection() const { return m_selection; }
    const CaptureScene& scene() const { return m_scene; }

private:
    void beginMessage(Point pointer);
    // The dimmed screen and, once completed, the selection; `clearing` also forgets where
    // the panels were.
    void recompose(bool clearing);
    void drawSelection(const Edges& drawn);
    void drawToolbar(CapturePanels::ToolbarHit highlight = {});
    void drawMenu(CapturePanels::MenuHit highlight = {});
    void drawMagnifier(Point pointer);
    void hideMenu();
    Point selectionSize() const;
    CaptureCommand pressToolbar(Point pointer);
    CaptureCommand pressMenu(Point pointer);

    CaptureSelection m_selection;
    CaptureScene m_scene;
    std::vector<Edges> m_monitors;
};

} // namespace vorlen
