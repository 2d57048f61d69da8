/*
 * Checks the translation between X keysyms and Windows virtual-key codes, first through the static
 * KeyMap, then through a KeycodeTable that works on keycodes. The KeyMap tests compare both
 * directions with each other and with literal numbers. The KeycodeTable tests share a fixture that
 * fills a small table by hand, so the result does not depend on the attached keyboard. Throughout,
 * 0 stands for no code or keycode and NoSymbol for no keysym.
 */
#include "platform/x11/KeyMap.h"
#include "platform/x11/KeycodeTable.h"

#include <gtest/gtest.h> // before the X headers, whose None macro it cannot take

#include <X11/X.h>
#include <X11/keysym.h>

#include <set>

using namespace vorlen;

// The way back starts from codes, not keysyms, because several keysyms may share a code: XK_End
// and XK_KP_End both give 35, and 35 can turn back into only one of them.
TEST(KeyMap, EveryCodeTurnsIntoAKeysymThatTurnsBackIntoIt)
{
    std::set<int> capturedCodes;
    std::set<unsigned long> keysyms;
    for (const KeyMapEntry& entry : KeyMap::entries()) {
        // An entry used only for playing need not survive the way back: 16 plays XK_Shift_L, which
        // is captured as 160.
        if (entry.way == KeyMapWay::ToKeysym)
            continue;
        // insert() reports false for a keysym already met; with two codes for one keysym, a lookup
        // could return only one of them.
        EXPECT_TRUE(keysyms.insert(entry.keysym).second)
            << "keysym 0x" << std::hex << entry.keysym << " has two codes";
        EXPECT_EQ(KeyMap::vkForKeysym(entry.keysym), entry.vk)
            << "keysym 0x" << std::hex << entry.keysym;
        capturedCodes.insert(entry.vk);
    }
    for (int vk : capturedCodes) {
        const unsigned long keysym = KeyMap::keysymForVk(vk);
        ASSERT_NE(keysym, static_cast<unsigned long>(NoSymbol))
            << "code " << vk << " has no keysym";
        EXPECT_EQ(KeyMap::vkForKeysym(keysym), vk) << "code " << vk;
    }
}

// Windows' generic Shift, Ctrl and Alt codes can be played; they press the left-hand key,
// which a capture reports with its own code.
TEST(KeyMap, GenericModifierCodesPressTheLeftKey)
{
    const std::pair<int, unsigned long> cases[] = {
        {16, XK_Shift_L}, {17, XK_Control_L}, {18, XK_Alt_L}};
    for (const auto& [vk, keysym] : cases) {
        EXPECT_EQ(KeyMap::keysymForVk(vk), keysym) << vk;
        // The left keys have codes of their own, 160, 162 and 164, so a generic code is not what
        // comes back.
        EXPECT_NE(KeyMap::vkForKeysym(keysym), vk) << vk;
    }
}

TEST(KeyMap, CodesScriptsStore)
{
    struct Case {
        unsigned long keysym;
        int vk;
    };
    // Literal numbers, so that a changed constant cannot hide a changed code. Upper and lower case
    // share a code, keypad navigation keysyms share those of the main keys, and the last three
    // rows have none.
    const Case cases[] = {
        {XK_a, 65},
        {XK_A, 65},
        {XK_z, 90},
        {XK_Z, 90},
        {XK_0, 48},
        {XK_9, 57},
        {XK_F1, 112},
        {XK_F12, 123},
        {XK_F24, 135},
        {XK_KP_0, 96},
        {XK_KP_9, 105},
        {XK_KP_Multiply, 106},
        {XK_KP_Add, 107},
        {XK_KP_Separator, 108},
        {XK_KP_Subtract, 109},
        {XK_KP_Decimal, 110},
        {XK_KP_Divide, 111},
        {XK_KP_Insert, 45},
        {XK_KP_End, 35},
        {XK_KP_Down, 40},
        {XK_KP_Next, 34},
        {XK_KP_Left, 37},
        {XK_KP_Right, 39},
        {XK_KP_Home, 36},
        {XK_KP_Up, 38},
        {XK_KP_Prior, 33},
        {XK_KP_Delete, 46},
        {XK_KP_Enter, 13},
        {XK_Shift_L, 160},
        {XK_Shift_R, 161},
        {XK_Control_L, 162},
        {XK_Control_R, 163},
        {XK_Alt_L, 164},
        {XK_Alt_R, 165},
        {XK_ISO_Level3_Shift, 165},
        {XK_Super_L, 91},
        {XK_Super_R, 92},
        {XK_Menu, 93},
        {XK_Prior, 33},
        {XK_Next, 34},
        {XK_End, 35},
        {XK_Home, 36},
        {XK_Left, 37},
        {XK_Up, 38},
        {XK_Right, 39},
        {XK_Down, 40},
        {XK_Insert, 45},
        {XK_Delete, 46},
        {XK_BackSpace, 8},
        {XK_Tab, 9},
        {XK_Return, 13},
        {XK_Pause, 19},
        {XK_Caps_Lock, 20},
        {XK_Escape, 27},
        {XK_space, 32},
        {XK_Print, 44},
        {XK_Num_Lock, 144},
        {XK_Scroll_Lock, 145},
        {XK_semicolon, 186},
        {XK_equal, 187},
        {XK_comma, 188},
        {XK_minus, 189},
        {XK_period, 190},
        {XK_slash, 191},
        {XK_grave, 192},
        {XK_bracketleft, 219},
        {XK_backslash, 220},
        {XK_bracketright, 221},
        {XK_apostrophe, 222},
        {XK_exclam, 0},
        {XK_eacute, 0},
        {NoSymbol, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyMap::vkForKeysym(c.keysym), c.vk) << "keysym 0x" << std::hex << c.keysym;
    // Where keysyms share a code, the choice for playing is fixed: the lower-case letter, Alt_R
    // before ISO_Level3_Shift, and the main Insert before the keypad's.
    EXPECT_EQ(KeyMap::keysymForVk(65), static_cast<unsigned long>(XK_a));
    EXPECT_EQ(KeyMap::keysymForVk(165), static_cast<unsigned long>(XK_Alt_R));
    EXPECT_EQ(KeyMap::keysymForVk(45), static_cast<unsigned long>(XK_Insert));
    // Unassigned, negative and too large codes must all end in NoSymbol, not in a read outside a
    // table.
    for (int vk : {0, -1, 7, 255, 256, 100000})
        EXPECT_EQ(KeyMap::keysymForVk(vk), static_cast<unsigned long>(NoSymbol)) << vk;
}

// A few keys as a US keyboard lays them out, without a display.
class KeycodeTableTest : public ::testing::Test {
protected:
    // These are X keycodes, which name physical keys, not virtual-key codes: 38 is the A key here,
    // while code 38 is Up.
    static constexpr int kKeyA = 38;
    static constexpr int kKeyOne = 10;
    static constexpr int kKeypadEnd = 87;
    static constexpr int kKeypadAdd = 86;
    static constexpr int kKeyEnd = 115;
    static constexpr int kKeyExtra = 248;

    void SetUp() override
    {
        table.setKeysyms(kKeyA, XK_a, XK_A);
        table.setKeysyms(kKeyOne, XK_1, XK_exclam);
        table.setKeysyms(kKeypadEnd, XK_KP_End, XK_KP_1);
        table.setKeysyms(kKeypadAdd, XK_KP_Add, XK_KP_Add);
        table.setKeysyms(kKeyEnd, XK_End, NoSymbol);
        table.setKeysyms(kKeyExtra, 0x1008ff12 /* XF86AudioMute */, NoSymbol);
        // X has no fixed modifier bit for NumLock, so the table has to be told which one it is.
        table.setNumLockMask(Mod2Mask);
    }
    KeycodeTable table;
};

TEST_F(KeycodeTableTest, TheUnshiftedKeysymDecides)
{
    EXPECT_EQ(table.vkForKeycode(kKeyA, 0), 65);
    EXPECT_EQ(table.vkForKeycode(kKeyA, ShiftMask), 65);
    EXPECT_EQ(table.vkForKeycode(kKeyA, LockMask), 65);
    // Shift+1 types XK_exclam, which has no code of its own; 49 comes from the unshifted XK_1.
    EXPECT_EQ(table.vkForKeycode(kKeyOne, ShiftMask), 49);
    EXPECT_EQ(table.vkForKeycode(kKeyExtra, 0), 0);
    // X keycodes run from 8 to 255, so each of these lies outside the range.
    for (int keycode : {0, 1, -5, 256, 1000})
        EXPECT_EQ(table.vkForKeycode(keycode, 0), 0) << keycode;
}

TEST_F(KeycodeTableTest, KeypadFollowsNumLockAsWindowsDoes)
{
    // NumLock picks the second level, and Shift cancels it: XK_KP_End gives 35, XK_KP_1 gives 97,
    // and both modifiers together give 35 again.
    EXPECT_EQ(table.vkForKeycode(kKeypadEnd, 0), 35);
    EXPECT_EQ(table.vkForKeycode(kKeypadEnd, Mod2Mask), 97);
    EXPECT_EQ(table.vkForKeycode(kKeypadEnd, Mod2Mask | ShiftMask), 35);
    EXPECT_EQ(table.vkForKeycode(kKeypadAdd, 0), 107);
    EXPECT_EQ(table.vkForKeycode(kKeypadAdd, Mod2Mask), 107);
}

TEST_F(KeycodeTableTest, KeycodeForInjection)
{
    EXPECT_EQ(table.keycodeForVk(65), kKeyA);
    EXPECT_EQ(table.keycodeForVk(49), kKeyOne);
    EXPECT_EQ(table.keycodeForVk(97), kKeypadEnd); // KP_1 sits on the second level
    // Keycode 87 also yields 35 and is lower than 115, so a search that stopped at the first match
    // would press the keypad key.
    EXPECT_EQ(table.keycodeForVk(35), kKeyEnd);    // the real End key, not the keypad's
    EXPECT_EQ(table.keycodeForVk(90), 0);          // no Z on this keyboard
    EXPECT_EQ(table.keycodeForVk(0), 0);
    EXPECT_EQ(table.keycodeForVk(-3), 0);
}
