#include "StartWindow.h"
#include "gui/GuiMain.h"

namespace vorlen {

// One program holds the commands and the window (the Windows build, one self-contained exe).
int startWindow(int argc, char** argv)
{
    return runGui(argc, argv);
}

} // namespace vorlen
