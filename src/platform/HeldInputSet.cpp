/*
 * Keeps held keys and buttons in two sets, so a repeated press counts once, a single release lifts
 * it, and releasing something not held does nothing.
 */
#include "HeldInputSet.h"

namespace vorlen {

void HeldInputSet::apply(const HeldInputChange& change)
{
    std::set<int>& held = change.kind == HeldInputChange::Kind::Key ? m_keys : m_buttons;
    if (change.down)
        held.insert(change.code);
    else
        held.erase(change.code);
}

// Only adds: input already released here is held again if `other` still has it.
void HeldInputSet::merge(const HeldInputSet& other)
{
    m_keys.insert(other.m_keys.begin(), other.m_keys.end());
    m_buttons.insert(other.m_buttons.begin(), other.m_buttons.end());
}

std::vector<HeldInputChange> HeldInputSet::releases() const
{
    std::vector<HeldInputChange> result;
    for (int vk : m_keys)
        result.push_back({HeldInputChange::Kind::Key, vk, false});
    for (int button : m_buttons)
        result.push_back({HeldInputChange::Kind::Button, button, false});
    return result;
}

} // namespace vorlen
