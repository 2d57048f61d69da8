#pragma once
#include "RowFormat.h"
#include "Status.h"

#include <array>
#include <climits>
#include <string>
#include <string_view>

namespace vorlen {

class SettingsStore;

enum class SettingType { Bool, Int, Text };

// One key of "Vorlen.ini": how its value is stored, what an absent key reads as, and the
// range a stored number is clamped to (Int only). The key is the stored token: it never
// changes with the language.
struct SettingSpec {
    std::string_view key;
    SettingType type;
    int defaultValue = 0;
    int minimum = INT_MIN;
    int maximum = INT_MAX;
};

// Every setting the program reads, in its start-up order. A number outside these bounds
// was written by hand; `way` and `skin` keep such numbers as they are (see DelayMode).
namespace Setting {
inline constexpr SettingSpec kMouseKeyboardSync{"mouse-keyboard", SettingType::Bool};
inline constexpr SettingSpec kDelayWay{"way", SettingType::Int, 1}; // DelayMode::System
inline constexpr SettingSpec kColourMarking{"colour", SettingType::Bool};
inline constexpr SettingSpec kTickTimeSource{"windowsstartime", SettingType::Bool};
inline constexpr SettingSpec kSkin{"skin", SettingType::Int, 0};
inline constexpr SettingSpec kAero{"aero", SettingType::Bool};
inline constexpr SettingSpec kScriptKey{"scriptkey", SettingType::Text};
inline constexpr SettingSpec kLanguage{"language", SettingType::Text}; // see Language.h
inline constexpr SettingSpec kPlaySpeed{"speed", SettingType::Text};   // as `--speed`
// Passes of a 循环 run; 0 runs until stopped.
inline constexpr SettingSpec kLoopPasses{"loop-count", SettingType::Int, 0, 0};
// "跟随窗口": rows recorded over a window replay at their place in that window's frame now.
inline constexpr SettingSpec kFollowWindows{"follow-windows", SettingType::Bool};
// Seconds a followed row waits for its window before it plays at its recorded place, unless
// its picture policy has a timeout of its own; 0 does not wait.
inline constexpr SettingSpec kWindowWait{"window-wait", SettingType::Int, 10, 0, 86400};
// By `monitorFlags` index; std::array's size makes a flag too few or too many an error.
inline constexpr std::array<SettingSpec, kMonitorFlagCount> kMonitorFlags{{
    {"mouse-stop", SettingType::Bool},
    {"mouse-move", SettingType::Bool},
    {"mouse-lp", SettingType::Bool},
    {"mouse-lr", SettingType::Bool},
    {"mouse-rp", SettingType::Bool},
    {"mouse-rr", SettingType::Bool},
    {"mouse-mp", SettingType::Bool},
    {"mouse-mr", SettingType::Bool},
    {"keyboard-all", SettingType::Bool},
}};
} // namespace Setting

// An absent key reads as the entry's default; a present one as its stored value, a number
// being the text's leading integer clamped to the bounds.
bool loadBool(const SettingsStore& settings, const SettingSpec& setting);
int loadInt(const SettingsStore& settings, const SettingSpec& setting);
std::string loadText(const SettingsStore& settings, const SettingSpec& setting);

Status saveBool(SettingsStore& settings, const SettingSpec& setting, bool value);
Status saveInt(SettingsStore& settings, const SettingSpec& setting, int value);

} // namespace vorlen
