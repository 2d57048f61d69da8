#pragma once

namespace vorlen {

// Starts the windowed program with these arguments and returns its exit code (when it runs in
// this process) or only on failure (when this process becomes it).
int startWindow(int argc, char** argv);

} // namespace vorlen
