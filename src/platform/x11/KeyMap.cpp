#include "KeyMap.h"

#include <X11/X.h>
#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <vector>

namespace vorlen {

namespace {

// Windows virtual-key codes used below.
constexpr int kVkCancel = 3;
constexpr int kVkBack = 8;
constexpr int kVkTab = 9;
constexpr int kVkClear = 12;
constexpr int kVkReturn = 13;
constexpr int kVkPause = 19;
constexpr int kVkCapital = 20;
constexpr int kVkEscape = 27;
constexpr int kVkSpace = 32;
constexpr int kVkPrior = 33;
constexpr int kVkNext = 34;
constexpr int kVkEnd = 35;
constexpr int kVkHome = 36;
constexpr int kVkLeft = 37;
constexpr int kVkUp = 38;
constexpr int kVkRight = 39;
constexpr int kVkDown = 40;
constexpr int kVkSnapshot = 44;
constexpr int kVkInsert = 45;
constexpr int kVkDelete = 46;
constexpr int kVkLWin = 91;
constexpr int kVkRWin = 92;
constexpr int kVkApps = 93;
constexpr int kVkNumpad0 = 96;
constexpr int kVkF1 = 112;
constexpr int kVkNumLock = 144;
constexpr int kVkScroll = 145;
constexpr int kVkLShift = 160;
constexpr int kVkRShift = 161;
constexpr int kVkLControl = 162;
constexpr int kVkRControl = 163;
constexpr int kVkLMenu = 164;
constexpr int kVkRMenu = 165;
constexpr int kVkOem102 = 226;

std::vector<KeyMapEntry> buildTable() {
    std::vector<KeyMapEntry> table = {
        {XK_BackSpace, kVkBack, true},
        {XK_Tab, kVkTab, true},
        {XK_ISO_Left_Tab, kVkTab, false},
        {XK_Clear, kVkClear, true},
        {XK_Return, kVkReturn, true},
        {XK_KP_Enter, kVkReturn, false},
        {XK_Pause, kVkPause, true},
        {XK_Break, kVkCancel, true},
        {XK_Caps_Lock, kVkCapital, true},
        {XK_Escape, kVkEscape, true},
        {XK_space, kVkSpace, true},
        {XK_KP_Space, kVkSpace, false},
        {XK_Prior, kVkPrior, true},
        {XK_Next, kVkNext, true},
        {XK_End, kVkEnd, true},
        {XK_Home, kVkHome, true},
        {XK_Left, kVkLeft, true},
        {XK_Up, kVkUp, true},
        {XK_Right, kVkRight, true},
        {XK_Down, kVkDown, true},
        {XK_Print, kVkSnapshot, true},
        {XK_Sys_Req, kVkSnapshot, false},
        {XK_Insert, kVkInsert, true},
        {XK_Delete, kVkDelete, true},
        {XK_Super_L, kVkLWin, true},
        {XK_Super_R, kVkRWin, true},
        {XK_Menu, kVkApps, true},
        {XK_KP_Multiply, 106, true},
        {XK_KP_Add, 107, true},
        {XK_KP_Separator, 108, true},
        {XK_KP_Subtract, 109, true},
        {XK_KP_Decimal, 110, true},
        {XK_KP_Divide, 111, true},
        // The keypad with NumLock off gives the navigation codes, as on Windows.
        {XK_KP_Insert, kVkInsert, false},
        {XK_KP_End, kVkEnd, false},
        {XK_KP_Down, kVkDown, false},
        {XK_KP_Next, kVkNext, false},
        {XK_KP_Left, kVkLeft, false},
        {XK_KP_Begin, kVkClear, false},
        {XK_KP_Right, kVkRight, false},
        {XK_KP_Home, kVkHome, false},
        {XK_KP_Up, kVkUp, false},
        {XK_KP_Prior, kVkPrior, false},
        {XK_KP_Delete, kVkDelete, false},
        {XK_Num_Lock, kVkNumLock, true},
        {XK_Scroll_Lock, kVkScroll, true},
        {XK_Shift_L, kVkLShift, true},
        {XK_Shift_R, kVkRShift, true},
        {XK_Control_L, kVkLControl, true},
        {XK_Control_R, kVkRControl, true},
        {XK_Alt_L, kVkLMenu, true},
        {XK_Alt_R, kVkRMenu, true},
        {XK_Meta_L, kVkLMenu, false},
        {XK_Meta_R, kVkRMenu, false},
        {XK_ISO_Level3_Shift, kVkRMenu, false},
        {XK_semicolon, 186, true},
        {XK_equal, 187, true},
        {XK_comma, 188, true},
        {XK_minus, 189, true},
        {XK_period, 190, true},
        {XK_slash, 191, true},
        {XK_grave, 192, true},
        {XK_bracketleft, 219, true},
        {XK_backslash, 220, true},
        {XK_bracketright, 221, true},
        {XK_apostrophe, 222, true},
        // The extra key of 105-key keyboards, between left Shift and Z.
        {XK_less, kVkOem102, true},
    };
    for (int i = 0; i < 26; ++i) {
        table.push_back({XK_a + static_cast<unsigned long>(i), 'A' + i, true});
        table.push_back({XK_A + static_cast<unsigned long>(i), 'A' + i, false});
    }
    for (int i = 0; i < 10; ++i) {
        table.push_back({XK_0 + static_cast<unsigned long>(i), '0' + i, true});
        table.push_back({XK_KP_0 + static_cast<unsigned long>(i), kVkNumpad0 + i, true});
    }
    for (int i = 0; i < 24; ++i)
        table.push_back({XK_F1 + static_cast<unsigned long>(i), kVkF1 + i, true});
    return table;
}

struct Lookup {
    std::vector<KeyMapEntry> entries = buildTable();
    std::vector<KeyMapEntry> byKeysym = sortedByKeysym(entries);
    std::array<unsigned long, 256> keysymOfVk = preferredKeysyms(entries);

    static std::vector<KeyMapEntry> sortedByKeysym(std::vector<KeyMapEntry> all) {
        std::sort(all.begin(), all.end(),
                  [](const KeyMapEntry& a, const KeyMapEntry& b) { return a.keysym < b.keysym; });
        return all;
    }
    static std::array<unsigned long, 256> preferredKeysyms(const std::vector<KeyMapEntry>& all) {
        std::array<unsigned long, 256> result{};
        for (const KeyMapEntry& entry : all)
            if (entry.preferred)
                result[static_cast<size_t>(entry.vk)] = entry.keysym;
        return result;
    }
};

const Lookup& lookup() {
    static const Lookup table;
    return table;
}

} // namespace

int KeyMap::vkForKeysym(unsigned long keysym) {
    const auto& table = lookup().byKeysym;
    auto it = std::lower_bound(table.begin(), table.end(), keysym,
                               [](const KeyMapEntry& e, unsigned long k) { return e.keysym < k; });
    return it != table.end() && it->keysym == keysym ? it->vk : 0;
}

unsigned long KeyMap::keysymForVk(int vk) {
    if (vk <= 0 || vk > 255)
        return NoSymbol;
    return lookup().keysymOfVk[static_cast<size_t>(vk)];
}

std::span<const KeyMapEntry> KeyMap::entries() {
    return lookup().entries;
}

} // namespace vorlen
