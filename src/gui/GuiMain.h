#pragma once

namespace vorlen {

// The windowed program: start-up, the main window and the event loop. Returns the exit code.
int runGui(int argc, char** argv);

} // namespace vorlen
