/*
 * Converts hotkeys to text and back, and registers lists of them. Writing and parsing share one
 * modifier table, so its order fixes the only spelling that parses.
 */
#include "HotkeyRegistry.h"

namespace vorlen {

namespace {

constexpr int kVkF1 = 112;
constexpr int kVkF24 = 135;

struct ModifierName {
    unsigned bit;
    std::string_view prefix;
};
constexpr ModifierName kModifierNames[] = {
    {kModControl, "Ctrl+"}, {kModAlt, "Alt+"}, {kModShift, "Shift+"}};

bool isLetterOrDigit(int vk)
{
    return (vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z');
}

std::string keyText(int vk)
{
    if (vk >= kVkF1 && vk <= kVkF24)
        return "F" + std::to_string(vk - kVkF1 + 1);
    if (isLetterOrDigit(vk))
        return std::string(1, static_cast<char>(vk));
    // A fallback for display only; keyOfText rejects it, so such a key does not survive a round
    // trip.
    return "#" + std::to_string(vk);
}

std::optional<int> keyOfText(std::string_view text)
{
    // Comes first so that a lone "F" is the letter and not an unfinished function key.
    if (text.size() == 1 && isLetterOrDigit(text[0]))
        return text[0];
    if (text.size() < 2 || text.size() > 3 || text[0] != 'F')
        return std::nullopt;
    int number = 0;
    for (char digit : text.substr(1)) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        number = number * 10 + (digit - '0');
    }
    // Refuses a leading zero, so each key has one spelling: "F5" parses, "F05" does not. "F12"
    // gives 112 + 12 - 1 = 123.
    if (number < 1 || number > kVkF24 - kVkF1 + 1 || text[1] == '0')
        return std::nullopt;
    return kVkF1 + number - 1;
}

} // namespace

std::string hotkeyText(int vk, unsigned modifiers)
{
    std::string text;
    for (const ModifierName& name : kModifierNames)
        if (modifiers & name.bit)
            text += name.prefix;
    return text + keyText(vk);
}

std::optional<HotkeyKey> parseHotkeyText(std::string_view text)
{
    // "Ctrl+Shift+T" gives modifiers 2 | 4 = 6 and key 84. In "Shift+Ctrl+T" the Ctrl entry has
    // already been passed when Shift is stripped, so "Ctrl+T" is left over and names no key.
    HotkeyKey key;
    // The modifiers in the order hotkeyText writes them, each once.
    for (const ModifierName& name : kModifierNames)
        if (text.starts_with(name.prefix)) {
            key.modifiers |= name.bit;
            text.remove_prefix(name.prefix.size());
        }
    const std::optional<int> vk = keyOfText(text);
    if (!vk)
        return std::nullopt;
    key.vk = *vk;
    return key;
}

std::string registerHotkeyBindings(HotkeyRegistry& registry, std::vector<HotkeyBinding> bindings)
{
    std::string taken;
    for (HotkeyBinding& binding : bindings) {
        // The action is moved out, but the key and modifiers stay readable for the name below. A
        // refusal does not stop the loop, so later bindings still get their turn.
        if (registry.registerHotkey(binding.vk, binding.modifiers, std::move(binding.action)))
            continue;
        taken += (taken.empty() ? "" : " ") + hotkeyText(binding.vk, binding.modifiers);
    }
    return taken;
}

} // namespace vorlen
