#include "HeldByServer.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace vorlen::test {

std::string heldByServer(Display* display)
{
    std::string held;
    const auto add = [&held](const std::string& name) { held += (held.empty() ? "" : " ") + name; };
    char keys[32] = {};
    XQueryKeymap(display, keys);
    for (int keycode = 0; keycode < 256; ++keycode) {
        if (!(keys[keycode / 8] & (1 << (keycode % 8))))
            continue;
        const KeySym sym = XkbKeycodeToKeysym(display, static_cast<KeyCode>(keycode), 0, 0);
        const char* name = sym != NoSymbol ? XKeysymToString(sym) : nullptr;
        add(name ? name : "keycode" + std::to_string(keycode));
    }
    Window root = 0;
    Window child = 0;
    int x = 0;
    int y = 0;
    unsigned mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &x, &y, &mask);
    const unsigned buttons[] = {Button1Mask, Button2Mask, Button3Mask, Button4Mask, Button5Mask};
    for (int i = 0; i < 5; ++i)
        if (mask & buttons[i])
            add("button" + std::to_string(i + 1));
    return held;
}

} // namespace vorlen::test
