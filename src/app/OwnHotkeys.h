#pragma once
#include "platform/HotkeyRegistry.h"

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string_view>

namespace vorlen {

// What each of the program's own hotkeys does, in the order they are registered.
enum class HotkeyAction { Monitor, Demo, Loop, Exit, ShowHide };
inline constexpr size_t kHotkeyActionCount = 5;

struct HotkeyChoice {
    HotkeyKey key;
    bool enabled = true;
    bool operator==(const HotkeyChoice&) const = default;
};
using HotkeyChoices = std::array<HotkeyChoice, kHotkeyActionCount>;

struct HotkeyDefinition {
    HotkeyAction action;
    std::string_view settingsKey; // in Vorlen.ini; "×" there turns the hotkey off
    const char* caption;          // what the settings dialog calls it (its source text)
    HotkeyKey defaultKey;
};
inline constexpr std::array<HotkeyDefinition, kHotkeyActionCount> kHotkeyDefinitions = {{
    {HotkeyAction::Monitor,
     "hotkey-monitor",
     QT_TRANSLATE_NOOP("vorlen::HotkeySettingsDialog", "监视"),
     {112, 0}},
    {HotkeyAction::Demo,
     "hotkey-demo",
     QT_TRANSLATE_NOOP("vorlen::HotkeySettingsDialog", "演示"),
     {113, 0}},
    {HotkeyAction::Loop,
     "hotkey-loop",
     QT_TRANSLATE_NOOP("vorlen::HotkeySettingsDialog", "循环演示"),
     {114, 0}},
    {HotkeyAction::Exit,
     "hotkey-exit",
     QT_TRANSLATE_NOOP("vorlen::HotkeySettingsDialog", "退出"),
     {84, kModControl}},
    {HotkeyAction::ShowHide,
     "hotkey-showhide",
     QT_TRANSLATE_NOOP("vorlen::HotkeySettingsDialog", "显示/隐藏"),
     {115, 0}},
}};

HotkeyChoices defaultHotkeyChoices();

// The script modifier bit a modifier key sets (either hand, or the neutral code), 0 for any
// other key.
unsigned modifierOfKey(int vk);

// Two enabled hotkeys on the same key: the index of the first one `index` clashes with, if any.
std::optional<size_t> hotkeyConflict(const HotkeyChoices& choices, size_t index);

// The hotkeys as the user chose them. The recorder leaves them out of recordings and the
// players never inject them, whether or not the registration succeeded: the key belongs to
// this program as soon as it is chosen. Thread-safe: the players ask from their workers.
class OwnHotkeys {
public:
    HotkeyChoices choices() const;
    HotkeyChoice choice(HotkeyAction action) const;
    void set(HotkeyAction action, HotkeyChoice choice);

    // The enabled hotkey that pressing `vk` while the modifiers `held` (script bits) are down
    // fires, if any; other modifiers may be down too, as the registries fire then. Of two on
    // one key, the one that asks more modifiers, as the registries choose.
    std::optional<HotkeyKey> firing(int vk, unsigned held) const;

private:
    mutable std::mutex m_mutex;
    HotkeyChoices m_choices = defaultHotkeyChoices();
};

} // namespace vorlen
