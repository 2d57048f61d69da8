#pragma once
#include <span>

namespace vorlen {

// One pairing of an X keysym with the Windows virtual-key code scripts store for it.
// `preferred` marks the keysym a code turns back into for injection; the others (upper-case
// letters, keypad keys with NumLock off, AltGr, ...) only map towards the code.
struct KeyMapEntry {
    unsigned long keysym;
    int vk;
    bool preferred;
};

// The one table between X keysyms and Windows virtual-key codes. Scripts store virtual-key
// codes on every platform, so the X11 layer translates at its edges and nowhere else.
class KeyMap {
public:
    // 0 when the keysym has no virtual-key code.
    static int vkForKeysym(unsigned long keysym);
    // NoSymbol (0) when the code has no keysym here.
    static unsigned long keysymForVk(int vk);
    static std::span<const KeyMapEntry> entries();
};

} // namespace vorlen
