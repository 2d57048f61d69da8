#pragma once
#include "CaptureTypes.h"

namespace vorlen {

// The capture overlay's selection and the pointer state around it, in X screen pixels, with
// the geometry of drawing, adjusting and dragging. The controller decides when each runs.
class CaptureSelection {
public:
    static constexpr int kUnset = -1;
    // How far from an edge the pointer still grabs it.
    static constexpr int kGrip = 2;

    CaptureSelection(int screenWidth, int screenHeight);

    // Forgets the selection and the pointer state; keeps skipNextSelect.
    void reset();
    // Finds what the pointer is over, only while a completed selection is not being held and
    // when the pointer has moved since the last test.
    void hitTest(Point pointer);
    // Draw before a selection exists; then drag from inside, adjust from a handle.
    void chooseMode();

    // Draw mode: the selection spanned by the press point and the pointer. Returns the
    // rectangle to draw, which the thin-rectangle rule has not widened.
    Edges rubberBand(Point pointer);
    // Adjust mode. Returns false on the first move after grabbing a corner, which only
    // fixes the opposite corner; `drawn` is the rectangle to draw otherwise.
    bool adjust(Point pointer, Edges& drawn);
    // Drag mode: moves the selection with the pointer but keeps it on the screen. A selection
    // already partly off the screen stays where it is.
    void drag(Point pointer);

    // A rectangle of width (or height) 0 grows by one pixel on each side, one of 1 by one to
    // the left (or top), so that it can still be seen and grabbed.
    static Edges thinRectangleRule(Edges edges);

    int screenWidth() const { return m_screenWidth; }
    int screenHeight() const { return m_screenHeight; }

    bool selected = false;
    bool pressed = false;
    bool menuShown = false;
    bool handleGrabbed = false;
    bool skipNextSelect = false;
    HitZone hitZone = HitZone::None;
    CaptureMode mode = CaptureMode::None;
    HitZone grabbedZone = HitZone::None;
    Point anchor{kUnset, kUnset};
    Point dragOffset{kUnset, kUnset};
    Point size{kUnset, kUnset};
    Edges selection;
    Edges toolbarRect;
    Edges menuRect;
    Point lastPointer{kUnset, kUnset};

private:
    HitZone selectionZone(Point pointer) const;
    void clearPointerState();

    int m_screenWidth;
    int m_screenHeight;
};

} // namespace vorlen
