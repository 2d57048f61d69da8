#include "HotkeyRegistry.h"

namespace vorlen {

namespace {

constexpr int kVkF1 = 112;
constexpr int kVkF24 = 135;

std::string keyText(int vk)
{
    if (vk >= kVkF1 && vk <= kVkF24)
        return "F" + std::to_string(vk - kVkF1 + 1);
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return std::string(1, static_cast<char>(vk));
    return "#" + std::to_string(vk);
}

} // namespace

std::string hotkeyText(int vk, unsigned modifiers)
{
    std::string text;
    if (modifiers & kModControl)
        text += "Ctrl+";
    if (modifiers & kModAlt)
        text += "Alt+";
    if (modifiers & kModShift)
        text += "Shift+";
    return text + keyText(vk);
}

std::string registerHotkeyBindings(HotkeyRegistry& registry, std::vector<HotkeyBinding> bindings)
{
    std::string taken;
    for (HotkeyBinding& binding : bindings) {
        if (registry.registerHotkey(binding.vk, binding.modifiers, std::move(binding.action)))
            continue;
        taken += (taken.empty() ? "" : " ") + hotkeyText(binding.vk, binding.modifiers);
    }
    return taken;
}

} // namespace vorlen
