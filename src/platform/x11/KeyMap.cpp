#include "KeyMap.h"
#include "platform/VirtualKeys.h"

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
constexpr int kVkShift = 16;
constexpr int kVkControl = 17;
constexpr int kVkMenu = 18;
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
constexpr int kVkNumLock = 144;
constexpr int kVkScroll = 145;
constexpr int kVkLShift = 160;
constexpr int kVkRShift = 161;
constexpr int kVkLControl = 162;
constexpr int kVkRControl = 163;
constexpr int kVkLMenu = 164;
constexpr int kVkRMenu = 165;
constexpr int kVkOem102 = 226;

std::vector<KeyMapEntry> buildTable()
{
    std::vector<KeyMapEntry> table = {
        {XK_BackSpace, kVkBack, KeyMapWay::Both},
        {XK_Tab, kVkTab, KeyMapWay::Both},
        {XK_ISO_Left_Tab, kVkTab, KeyMapWay::ToCode},
        {XK_Clear, kVkClear, KeyMapWay::Both},
        {XK_Return, kVkReturn, KeyMapWay::Both},
        {XK_KP_Enter, kVkReturn, KeyMapWay::ToCode},
        {XK_Pause, kVkPause, KeyMapWay::Both},
        {XK_Break, kVkCancel, KeyMapWay::Both},
        {XK_Caps_Lock, kVkCapital, KeyMapWay::Both},
        {XK_Escape, kVkEscape, KeyMapWay::Both},
        {XK_space, kVkSpace, KeyMapWay::Both},
        {XK_KP_Space, kVkSpace, KeyMapWay::ToCode},
        {XK_Prior, kVkPrior, KeyMapWay::Both},
        {XK_Next, kVkNext, KeyMapWay::Both},
        {XK_End, kVkEnd, KeyMapWay::Both},
        {XK_Home, kVkHome, KeyMapWay::Both},
        {XK_Left, kVkLeft, KeyMapWay::Both},
        {XK_Up, kVkUp, KeyMapWay::Both},
        {XK_Right, kVkRight, KeyMapWay::Both},
        {XK_Down, kVkDown, KeyMapWay::Both},
        {XK_Print, kVkSnapshot, KeyMapWay::Both},
        {XK_Sys_Req, kVkSnapshot, KeyMapWay::ToCode},
        {XK_Insert, kVkInsert, KeyMapWay::Both},
        {XK_Delete, kVkDelete, KeyMapWay::Both},
        {XK_Super_L, kVkLWin, KeyMapWay::Both},
        {XK_Super_R, kVkRWin, KeyMapWay::Both},
        {XK_Menu, kVkApps, KeyMapWay::Both},
        {XK_KP_Multiply, 106, KeyMapWay::Both},
        {XK_KP_Add, 107, KeyMapWay::Both},
        {XK_KP_Separator, 108, KeyMapWay::Both},
        {XK_KP_Subtract, 109, KeyMapWay::Both},
        {XK_KP_Decimal, 110, KeyMapWay::Both},
        {XK_KP_Divide, 111, KeyMapWay::Both},
        // The keypad with NumLock off gives the navigation codes, as on Windows.
        {XK_KP_Insert, kVkInsert, KeyMapWay::ToCode},
        {XK_KP_End, kVkEnd, KeyMapWay::ToCode},
        {XK_KP_Down, kVkDown, KeyMapWay::ToCode},
        {XK_KP_Next, kVkNext, KeyMapWay::ToCode},
        {XK_KP_Left, kVkLeft, KeyMapWay::ToCode},
        {XK_KP_Begin, kVkClear, KeyMapWay::ToCode},
        {XK_KP_Right, kVkRight, KeyMapWay::ToCode},
        {XK_KP_Home, kVkHome, KeyMapWay::ToCode},
        {XK_KP_Up, kVkUp, KeyMapWay::ToCode},
        {XK_KP_Prior, kVkPrior, KeyMapWay::ToCode},
        {XK_KP_Delete, kVkDelete, KeyMapWay::ToCode},
        {XK_Num_Lock, kVkNumLock, KeyMapWay::Both},
        {XK_Scroll_Lock, kVkScroll, KeyMapWay::Both},
        {XK_Shift_L, kVkShift, KeyMapWay::ToKeysym},
        {XK_Control_L, kVkControl, KeyMapWay::ToKeysym},
        {XK_Alt_L, kVkMenu, KeyMapWay::ToKeysym},
        {XK_Shift_L, kVkLShift, KeyMapWay::Both},
        {XK_Shift_R, kVkRShift, KeyMapWay::Both},
        {XK_Control_L, kVkLControl, KeyMapWay::Both},
        {XK_Control_R, kVkRControl, KeyMapWay::Both},
        {XK_Alt_L, kVkLMenu, KeyMapWay::Both},
        {XK_Alt_R, kVkRMenu, KeyMapWay::Both},
        {XK_Meta_L, kVkLMenu, KeyMapWay::ToCode},
        {XK_Meta_R, kVkRMenu, KeyMapWay::ToCode},
        {XK_ISO_Level3_Shift, kVkRMenu, KeyMapWay::ToCode},
        {XK_semicolon, 186, KeyMapWay::Both},
        {XK_equal, 187, KeyMapWay::Both},
        {XK_comma, 188, KeyMapWay::Both},
        {XK_minus, 189, KeyMapWay::Both},
        {XK_period, 190, KeyMapWay::Both},
        {XK_slash, 191, KeyMapWay::Both},
        {XK_grave, 192, KeyMapWay::Both},
        {XK_bracketleft, 219, KeyMapWay::Both},
        {XK_backslash, 220, KeyMapWay::Both},
        {XK_bracketright, 221, KeyMapWay::Both},
        {XK_apostrophe, 222, KeyMapWay::Both},
        // The extra key of 105-key keyboards, between left Shift and Z.
        {XK_less, kVkOem102, KeyMapWay::Both},
    };
    for (int i = 0; i < 26; ++i) {
        table.push_back({XK_a + static_cast<unsigned long>(i), 'A' + i, KeyMapWay::Both});
        table.push_back({XK_A + static_cast<unsigned long>(i), 'A' + i, KeyMapWay::ToCode});
    }
    for (int i = 0; i < 10; ++i) {
        table.push_back({XK_0 + static_cast<unsigned long>(i), '0' + i, KeyMapWay::Both});
        table.push_back({XK_KP_0 + static_cast<unsigned long>(i), kVkNumpad0 + i, KeyMapWay::Both});
    }
    for (int i = 0; i < 24; ++i)
        table.push_back({XK_F1 + static_cast<unsigned long>(i), vk::kF1 + i, KeyMapWay::Both});
    return table;
}

struct Lookup {
    std::vector<KeyMapEntry> entries = buildTable();
    std::vector<KeyMapEntry> byKeysym = sortedByKeysym(entries);
    std::array<unsigned long, 256> keysymOfVk = preferredKeysyms(entries);

    static std::vector<KeyMapEntry> sortedByKeysym(std::vector<KeyMapEntry> all)
    {
        std::erase_if(all, [](const KeyMapEntry& e) { return e.way == KeyMapWay::ToKeysym; });
        std::sort(all.begin(), all.end(),
                  [](const KeyMapEntry& a, const KeyMapEntry& b) { return a.keysym < b.keysym; });
        return all;
    }
    static std::array<unsigned long, 256> preferredKeysyms(const std::vector<KeyMapEntry>& all)
    {
        std::array<unsigned long, 256> result{};
        for (const KeyMapEntry& entry : all)
            if (entry.way != KeyMapWay::ToCode)
                result[static_cast<size_t>(entry.vk)] = entry.keysym;
        return result;
    }
};

const Lookup& lookup()
{
    static const Lookup table;
    return table;
}

} // namespace

int KeyMap::vkForKeysym(unsigned long keysym)
{
    const auto& table = lookup().byKeysym;
    auto it = std::lower_bound(table.begin(), table.end(), keysym,
                               [](const KeyMapEntry& e, unsigned long k) { return e.keysym < k; });
    return it != table.end() && it->keysym == keysym ? it->vk : 0;
}

unsigned long KeyMap::keysymForVk(int vk)
{
    if (vk <= 0 || vk > 255)
        return NoSymbol;
    return lookup().keysymOfVk[static_cast<size_t>(vk)];
}

std::span<const KeyMapEntry> KeyMap::entries()
{
    return lookup().entries;
}

} // namespace vorlen
