// A witness of clicks: shows an undecorated window over the given screen rectangle and prints
// "press BUTTON X Y" (root coordinates) for every button pressed in it, one line each,
// flushed at once. Prints "ready" once the window is on the screen.
// Usage: xclicks X Y WIDTH HEIGHT
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: xclicks X Y WIDTH HEIGHT\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xclicks: cannot open the display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    XSetWindowAttributes attributes{};
    // No window manager moves or decorates it: its place is exactly the one asked for.
    attributes.override_redirect = True;
    attributes.background_pixel = WhitePixel(display, screen);
    attributes.event_mask = ButtonPressMask | ExposureMask | StructureNotifyMask;
    const Window window = XCreateWindow(
        display, RootWindow(display, screen), std::atoi(argv[1]), std::atoi(argv[2]),
        unsigned(std::atoi(argv[3])), unsigned(std::atoi(argv[4])), 0, CopyFromParent, InputOutput,
        CopyFromParent, CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
    XStoreName(display, window, "xclicks");
    XMapRaised(display, window);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify)
            std::printf("ready\n");
        else if (event.type == ButtonPress)
            std::printf("press %u %d %d\n", event.xbutton.button, event.xbutton.x_root,
                        event.xbutton.y_root);
        std::fflush(stdout);
    }
}
