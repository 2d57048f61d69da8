#include "gui/GuiMain.h"

// The window program that `vorlen` becomes when no command is given.
int main(int argc, char** argv)
{
    return vorlen::runGui(argc, argv);
}
