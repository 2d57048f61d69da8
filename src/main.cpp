#include "cli/CliCommand.h"
#include "gui/GuiMain.h"

int main(int argc, char** argv)
{
    bool handled = false;
    const int code = vorlen::runCommandLine(argc, argv, handled);
    if (handled)
        return code;
    return vorlen::runGui(argc, argv);
}
