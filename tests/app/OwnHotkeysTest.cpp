/*
 * Checks the program's own hotkeys: the names they are written and read by, which hotkey a key
 * press fires, and when two hotkeys clash. A key is a Windows virtual key code with a mask of
 * modifiers. A press fires a hotkey when at least that hotkey's modifiers are held, and hotkeys
 * that are turned off neither fire nor clash.
 */
#include "app/OwnHotkeys.h"

#include <gtest/gtest.h>

using namespace vorlen;

namespace {

TEST(HotkeyText, NamesAndReadsEveryKeyAHotkeyCanBe)
{
    struct Case {
        HotkeyKey key;
        const char* text;
    };
    const Case cases[] = {
        {{112, 0}, "F1"},
        {{135, kModAlt}, "Alt+F24"},
        {{84, kModControl}, "Ctrl+T"},
        {{48, kModControl | kModAlt | kModShift}, "Ctrl+Alt+Shift+0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hotkeyText(c.key.vk, c.key.modifiers), c.text);
        EXPECT_EQ(parseHotkeyText(c.text), c.key) << c.text;
    }
    // Reading takes only the form that writing gives: F01 has a leading zero, Shift+Ctrl+T has its
    // modifiers out of order and Ctrl+Ctrl+T repeats one. F0 and F25 lie just outside F1 to F24.
    for (const char* garbage :
         {"", "F0", "F25", "F01", "t", "Ctrl+", "Ctrl+Esc", "Shift+Ctrl+T", "Ctrl+Ctrl+T", "#27"})
        EXPECT_FALSE(parseHotkeyText(garbage)) << garbage;
}

TEST(OwnHotkeys, AKeyFiresWithItsModifiersAndAnyMore)
{
    OwnHotkeys hotkeys;
    EXPECT_EQ(hotkeys.firing(113, 0), (HotkeyKey{113, 0}));
    EXPECT_EQ(hotkeys.firing(113, kModShift), (HotkeyKey{113, 0})) << "extra modifiers";
    EXPECT_EQ(hotkeys.firing(84, kModControl | kModShift), (HotkeyKey{84, kModControl}));
    EXPECT_FALSE(hotkeys.firing(84, kModShift));
    EXPECT_FALSE(hotkeys.firing(65, kModControl));

    // Ctrl+T still belongs to another action and would also fit this press, so the result shows
    // which of two fitting hotkeys is taken.
    hotkeys.set(HotkeyAction::ShowHide, {{84, kModControl | kModShift}, true});
    EXPECT_EQ(hotkeys.firing(84, kModControl | kModShift), (HotkeyKey{84, kModControl | kModShift}))
        << "the one asking more modifiers wins, as in the registries";
    hotkeys.set(HotkeyAction::Demo, {{113, 0}, false});
    EXPECT_FALSE(hotkeys.firing(113, 0)) << "turned off";
}

TEST(OwnHotkeys, ModifierKeysOfEitherHand)
{
    for (int vk : {16, 160, 161})
        EXPECT_EQ(modifierOfKey(vk), kModShift);
    for (int vk : {17, 162, 163})
        EXPECT_EQ(modifierOfKey(vk), kModControl);
    for (int vk : {18, 164, 165})
        EXPECT_EQ(modifierOfKey(vk), kModAlt);
    for (int vk : {0, 84, 91, 20})
        EXPECT_EQ(modifierOfKey(vk), 0u);
}

TEST(OwnHotkeys, ConflictsAreBetweenEnabledHotkeysOnOneKey)
{
    HotkeyChoices choices = defaultHotkeyChoices();
    for (size_t i = 0; i < choices.size(); ++i)
        EXPECT_FALSE(hotkeyConflict(choices, i));
    const auto demo = static_cast<size_t>(HotkeyAction::Demo);
    const auto loop = static_cast<size_t>(HotkeyAction::Loop);
    choices[loop].key = choices[demo].key;
    // The answer is the index of the other hotkey, so the pair is asked from both sides.
    EXPECT_EQ(hotkeyConflict(choices, loop), demo);
    EXPECT_EQ(hotkeyConflict(choices, demo), loop);
    choices[demo].enabled = false;
    EXPECT_FALSE(hotkeyConflict(choices, loop));
    EXPECT_FALSE(hotkeyConflict(choices, demo));
}

} // namespace
