#pragma once
#include <span>

namespace vorlen {

// Which way a pairing of the table is read.
enum class KeyMapWay {
    Both,     // the code's own keysym: captured keys give the code, injecting it gives the key
    ToCode,   // another keysym of the code (upper-case letters, keypad with NumLock off, AltGr)
    ToKeysym, // a code only injected (Windows' generic Shift, Ctrl, Alt: the left-hand key)
};

// One pairing of an X keysym with the Windows virtual-key code scripts store for it.
struct KeyMapEntry {
    unsigned long keysym;
    int vk;
    KeyMapWay way;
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
