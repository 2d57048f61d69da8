#pragma once

namespace vorlen::win32keys {

// Scripts store Windows virtual-key codes, so the table is the identity; what it adds is
// which codes a keyboard can send at all, and which keys sit on the extended part of the
// keyboard, whose scan codes the system reads with the E0 prefix.

// The mouse buttons have codes too (1, 2, 4, 5, 6), but no key sends them.
constexpr bool isKeyboardKey(int vk)
{
    return vk > 0 && vk < 255 && vk != 1 && vk != 2 && vk != 4 && vk != 5 && vk != 6;
}

constexpr bool isExtendedKey(int vk)
{
    switch (vk) {
    case 0x21: // Page Up
    case 0x22: // Page Down
    case 0x23: // End
    case 0x24: // Home
    case 0x25: // Left
    case 0x26: // Up
    case 0x27: // Right
    case 0x28: // Down
    case 0x2C: // Print Screen
    case 0x2D: // Insert
    case 0x2E: // Delete
    case 0x5B: // left Windows key
    case 0x5C: // right Windows key
    case 0x5D: // Applications
    case 0x6F: // numeric-keypad Divide
    case 0x90: // Num Lock
    case 0xA3: // right Ctrl
    case 0xA5: // right Alt
        return true;
    default:
        return false;
    }
}

} // namespace vorlen::win32keys
