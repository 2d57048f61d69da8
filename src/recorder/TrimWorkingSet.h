#pragma once

namespace vorlen {

// Hands the heap memory the process has freed back to the system, so that a long recording
// keeps a small resident size (done at every detected rest of the mouse).
void trimWorkingSet();

} // namespace vorlen
