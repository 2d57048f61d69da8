#pragma once
#include "CapturePanels.h"
#include "CaptureTypes.h"

namespace vorlen {

// What one overlay frame shows over the dimmed screen, bottom to top. The composer draws it;
// the controller builds it from the messages.
struct CaptureScene {
    bool selection = false;
    Edges selectionDrawn; // the rectangle the bright selection and its frame cover
    Point sizeLabel;      // the width and height the size label and magnifier show
    bool toolbar = false;
    Edges toolbarRect;
    CapturePanels::ToolbarHit toolbarHighlight;
    bool menu = false;
    Edges menuRect;
    CapturePanels::MenuHit menuHighlight;
    bool magnifier = false;
    Point pointer;
    Edges pointerMonitor; // the monitor the magnifier keeps to
};

} // namespace vorlen
