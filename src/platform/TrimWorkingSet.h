#pragma once

namespace vorlen {

// Hands the heap memory the process has freed back to the system, so that a long recording
// keeps a small resident size (done at every detected rest of the mouse). With glibc this is
// malloc_trim; where the allocator gives memory back by itself it does nothing.
void trimWorkingSet();

} // namespace vorlen
