// Prints what the X server holds down, on one line (see heldByServer); an empty line when
// nothing is held. Usage: xheld
#include "support/HeldByServer.h"

#include <X11/Xlib.h>

#include <cstdio>

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xheld: cannot open the display\n");
        return 1;
    }
    std::printf("%s\n", vorlen::test::heldByServer(display).c_str());
    XCloseDisplay(display);
    return 0;
}
