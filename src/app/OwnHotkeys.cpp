#include "OwnHotkeys.h"

#include <bit>

namespace vorlen {

namespace {

struct ModifierKeys {
    unsigned bit;
    std::array<int, 3> codes; // neutral, left, right
};
constexpr ModifierKeys kModifierKeys[] = {
    {kModShift, {16, 160, 161}}, {kModControl, {17, 162, 163}}, {kModAlt, {18, 164, 165}}};

} // namespace

HotkeyChoices defaultHotkeyChoices()
{
    HotkeyChoices choices;
    for (size_t i = 0; i < kHotkeyActionCount; ++i)
        choices[i] = HotkeyChoice{kHotkeyDefinitions[i].defaultKey, true};
    return choices;
}

unsigned modifierOfKey(int vk)
{
    for (const ModifierKeys& keys : kModifierKeys)
        for (int code : keys.codes)
            if (code == vk)
                return keys.bit;
    return 0;
}

std::optional<size_t> hotkeyConflict(const HotkeyChoices& choices, size_t index)
{
    if (!choices[index].enabled)
        return std::nullopt;
    for (size_t other = 0; other < choices.size(); ++other)
        if (other != index && choices[other].enabled && choices[other].key == choices[index].key)
            return other;
    return std::nullopt;
}

HotkeyChoices OwnHotkeys::choices() const
{
    std::lock_guard lock(m_mutex);
    return m_choices;
}

HotkeyChoice OwnHotkeys::choice(HotkeyAction action) const
{
    std::lock_guard lock(m_mutex);
    return m_choices[static_cast<size_t>(action)];
}

void OwnHotkeys::set(HotkeyAction action, HotkeyChoice choice)
{
    std::lock_guard lock(m_mutex);
    m_choices[static_cast<size_t>(action)] = choice;
}

std::optional<HotkeyKey> OwnHotkeys::firing(int vk, unsigned held) const
{
    std::lock_guard lock(m_mutex);
    std::optional<HotkeyKey> best;
    for (const HotkeyChoice& choice : m_choices) {
        if (!choice.enabled || choice.key.vk != vk ||
            (held & choice.key.modifiers) != choice.key.modifiers)
            continue;
        if (!best || std::popcount(choice.key.modifiers) > std::popcount(best->modifiers))
            best = choice.key;
    }
    return best;
}

} // namespace vorlen
