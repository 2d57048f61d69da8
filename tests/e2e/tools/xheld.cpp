// Prints what the X server holds down: the keycodes of every pressed key (XQueryKeymap) and
// the pointer's button mask. Nothing held prints "keys= buttons=0".
// Usage: xheld
#include <X11/Xlib.h>

#include <cstdio>
#include <string>

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xheld: cannot open the display\n");
        return 1;
    }
    char keymap[32] = {};
    XQueryKeymap(display, keymap);
    std::string keys;
    for (int keycode = 0; keycode < 256; ++keycode)
        if (keymap[keycode / 8] & (1 << (keycode % 8)))
            keys += (keys.empty() ? "" : ",") + std::to_string(keycode);
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int x = 0;
    int y = 0;
    unsigned mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y,
                  &mask);
    constexpr unsigned kButtons =
        Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask;
    std::printf("keys=%s buttons=%u\n", keys.c_str(), mask & kButtons);
    XCloseDisplay(display);
    return 0;
}
