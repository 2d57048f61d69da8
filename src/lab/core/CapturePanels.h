#pragma once
#include "CaptureTypes.h"

namespace vorlen {

// Where the overlay's panels go and which of their buttons or items a point hits. The
// numbers are the layout of the panel pictures the overlay draws.
class CapturePanels {
public:
    static constexpr int kToolbarWidth = 329;
    static constexpr int kToolbarHeight = 28;
    static constexpr int kMenuWidth = 155;
    static constexpr int kMenuHeight = 256;
    static constexpr int kMagnifierWidth = 124;
    static constexpr int kMagnifierHeight = 121;

    enum ToolbarButton {
        NoButton = 0,
        SaveButton = 7,
        ArrowButton = 9,
        CloseButton = 10,
        FinishButton = 11
    };
    enum MenuItem { NoItem = 0, ReselectItem = 7, FinishItem = 8, SaveItem = 9, ExitItem = 11 };

    struct ToolbarHit {
        int button = NoButton;
        // Highlight span in toolbar coordinates; x1 == x2 == 0 when the button has none.
        int x1 = 0;
        int x2 = 0;
        bool highlighted() const { return x2 > x1; }
    };
    struct MenuHit {
        int item = NoItem;
        int rowStart = 0; // the item's top in menu coordinates
    };

    // Each panel keeps to `monitor`, the monitor it opens on (the whole screen when there is
    // one): the parts of the screen between uneven monitors are never shown.
    // Right-aligned to the selection; below it when there is room, else above, else inside
    // at its top; never closer than 5 pixels to the monitor's left edge.
    static Edges placeToolbar(const Edges& selection, const Edges& monitor);
    // At the pointer, flipped to its other side near the monitor's right or bottom edge.
    static Edges placeMenu(Point pointer, const Edges& monitor);
    // The magnifier's top-left corner for the pointer.
    static Point placeMagnifier(Point pointer, const Edges& monitor);

    static ToolbarHit hitToolbar(const Edges& toolbar, Point pointer);
    // A pointer on the border between two rows belongs to the upper one.
    static MenuHit hitMenu(const Edges& menu, Point pointer);
};

} // namespace vorlen
