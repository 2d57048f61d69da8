#include "StartWindow.h"
#include "cli/CliCommand.h"
#ifdef _WIN32
#include "platform/win32/Win32InputGuardProcess.h"
#endif

int main(int argc, char** argv)
{
#ifdef _WIN32
    // The Windows backend starts this program again as its held-input guard.
    if (const auto guard = vorlen::runWin32InputGuardIfAsked(argc, argv))
        return *guard;
#endif
    bool handled = false;
    const int code = vorlen::runCommandLine(argc, argv, handled);
    if (handled)
        return code;
    return vorlen::startWindow(argc, argv);
}
