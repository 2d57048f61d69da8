#pragma once
#include <QCursor>

namespace vorlen {

// The overlay's own 32 × 32 arrow, filled with a colour gradient, hotspot at its tip.
QCursor makeCaptureCursor();

} // namespace vorlen
