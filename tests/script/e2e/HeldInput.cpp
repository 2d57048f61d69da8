// Prints what the X server holds down, as "keys=CODE,CODE buttons=MASK": the keycodes of the
// pressed keys (XQueryKeymap) and the pointer's button mask. "keys= buttons=0" is nothing held.
#include <X11/Xlib.h>

#include <cstdio>
#include <string>

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "held_input: cannot open the display\n");
        return 1;
    }
    char keymap[32];
    XQueryKeymap(display, keymap);
    std::string keys;
    for (int code = 0; code < 256; ++code)
        if (keymap[code / 8] & (1 << (code % 8)))
            keys += (keys.empty() ? "" : ",") + std::to_string(code);
    Window root = 0;
    Window child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y,
                  &mask);
    const unsigned buttons =
        mask & (Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask);
    std::printf("keys=%s buttons=%u\n", keys.c_str(), buttons);
    XCloseDisplay(display);
    return 0;
}
