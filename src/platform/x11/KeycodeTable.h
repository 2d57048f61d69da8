#pragma once
#include <array>

using Display = struct _XDisplay;

namespace vorlen {

// The keyboard as one X connection sees it: the first two keysyms of every keycode (the
// unshifted one and the one NumLock selects on the keypad), the modifier bit of NumLock and
// the modifier bits some key sets.
// Each connection keeps its own copy and reloads it when the server announces a new mapping.
class KeycodeTable {
public:
    static constexpr int kKeycodes = 256;

    // Reads the keyboard and modifier mapping of `display`; false when the server refused.
    bool load(Display* display);

    void setKeysyms(int keycode, unsigned long unshifted, unsigned long second);
    void setNumLockMask(unsigned mask) { m_numLockMask = mask; }
    // The modifier bit NumLock sets (Mod2 when the keyboard has no NumLock key).
    unsigned numLockMask() const { return m_numLockMask; }
    void setModifierMask(unsigned mask) { m_modifierMask = mask; }
    // The modifier bits (Shift, Lock, Control, Mod1 to Mod5) that some key of this keyboard
    // sets: only these can show in an event's state.
    unsigned modifierMask() const { return m_modifierMask; }

    // The virtual-key code of a key event, 0 when the key has none. The unshifted keysym
    // decides, so Shift+A is still A; keypad keys give their digit codes only while NumLock is
    // on and Shift is not held, as on Windows.
    int vkForKeycode(int keycode, unsigned state) const;
    // The keycode to press for a virtual-key code, 0 when this keyboard has no such key.
    int keycodeForVk(int vk) const;

private:
    struct Key {
        unsigned long keysyms[2] = {0, 0};
        int vks[2] = {0, 0};
        bool keypad = false;
    };
    std::array<Key, kKeycodes> m_keys{};
    unsigned m_numLockMask = 0;
    unsigned m_modifierMask = 0;
};

} // namespace vorlen
