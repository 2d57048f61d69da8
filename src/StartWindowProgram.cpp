#include "StartWindow.h"
#include "platform/CompanionFiles.h"

#include <cstdio>

namespace vorlen {

namespace {

constexpr char kWindowProgram[] = "vorlen-window";

} // namespace

// The commands run without Qt Gui and Widgets; the window program, which loads them, takes
// over this process, so its id, streams and signals stay what the caller started.
int startWindow(int, char** argv)
{
    const std::string why = execCompanion(kWindowProgram, argv);
    std::fprintf(stderr, "vorlen: cannot open the window: %s\n", why.c_str());
    return 1;
}

} // namespace vorlen
