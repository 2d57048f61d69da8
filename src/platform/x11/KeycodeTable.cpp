#include "KeycodeTable.h"
#include "KeyMap.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace vorlen {

bool KeycodeTable::load(Display* display)
{
    int minKeycode = 0;
    int maxKeycode = 0;
    XDisplayKeycodes(display, &minKeycode, &maxKeycode);
    const int count = maxKeycode - minKeycode + 1;
    int perKeycode = 0;
    KeySym* syms =
        XGetKeyboardMapping(display, static_cast<KeyCode>(minKeycode), count, &perKeycode);
    if (!syms || perKeycode < 1) {
        if (syms)
            XFree(syms);
        return false;
    }
    m_keys = {};
    for (int i = 0; i < count; ++i) {
        const KeySym* row = syms + static_cast<long>(i) * perKeycode;
        setKeysyms(minKeycode + i, row[0], perKeycode > 1 ? row[1] : NoSymbol);
    }
    XFree(syms);

    m_numLockMask = Mod2Mask;
    m_modifierMask = 0;
    if (XModifierKeymap* modifiers = XGetModifierMapping(display)) {
        for (int mod = 0; mod < 8; ++mod) {
            for (int k = 0; k < modifiers->max_keypermod; ++k) {
                const int keycode = modifiers->modifiermap[mod * modifiers->max_keypermod + k];
                if (keycode > 0 && keycode < kKeycodes)
                    m_modifierMask |= 1u << mod;
                if (keycode > 0 && keycode < kKeycodes &&
                    m_keys[static_cast<size_t>(keycode)].keysyms[0] == XK_Num_Lock)
                    m_numLockMask = 1u << mod;
            }
        }
        XFreeModifiermap(modifiers);
    }
    return true;
}

void KeycodeTable::setKeysyms(int keycode, unsigned long unshifted, unsigned long second)
{
    if (keycode <= 0 || keycode >= kKeycodes)
        return;
    Key& key = m_keys[static_cast<size_t>(keycode)];
    key.keysyms[0] = unshifted;
    key.keysyms[1] = second;
    key.vks[0] = KeyMap::vkForKeysym(unshifted);
    key.vks[1] = KeyMap::vkForKeysym(second);
    key.keypad = IsKeypadKey(unshifted) && IsKeypadKey(second);
}

int KeycodeTable::vkForKeycode(int keycode, unsigned state) const
{
    if (keycode <= 0 || keycode >= kKeycodes)
        return 0;
    const Key& key = m_keys[static_cast<size_t>(keycode)];
    const bool digits = key.keypad && (state & m_numLockMask) && !(state & ShiftMask);
    return digits && key.vks[1] ? key.vks[1] : key.vks[0];
}

int KeycodeTable::keycodeForVk(int vk) const
{
    const unsigned long wanted = KeyMap::keysymForVk(vk);
    // Like XKeysymToKeycode: the first keycode carrying the keysym, unshifted places first.
    for (int level = 0; wanted != NoSymbol && level < 2; ++level)
        for (int keycode = 1; keycode < kKeycodes; ++keycode)
            if (m_keys[static_cast<size_t>(keycode)].keysyms[level] == wanted)
                return keycode;
    // A code whose usual keysym is absent may still have a key (Clear is keypad 5 here).
    for (int keycode = 1; keycode < kKeycodes; ++keycode)
        if (vk != 0 && m_keys[static_cast<size_t>(keycode)].vks[0] == vk)
            return keycode;
    return 0;
}

} // namespace vorlen
