#include "SettingsApplier.h"
#include "AppState.h"
#include "LeadingInteger.h"
#include "PlaySpeed.h"
#include "SettingsStore.h"

#include <algorithm>

namespace vorlen {

// std::to_array makes a key too few or too many a compile error.
const std::array<const char*, kMonitorFlagCount> kMonitorFlagKeys =
    std::to_array<const char*>({"mouse-stop", "mouse-move", "mouse-lp", "mouse-lr", "mouse-rp",
                                "mouse-rr", "mouse-mp", "mouse-mr", "keyboard-all"});

namespace {

bool loadBool(const SettingsStore& settings, const char* key)
{
    return SettingsStore::parseBool(settings.load(key));
}

int loadInt(const SettingsStore& settings, const char* key)
{
    return static_cast<int>(leadingInteger(settings.load(key)));
}

// A value that names no key keeps the default.
HotkeyChoice loadHotkey(const SettingsStore& settings, const HotkeyDefinition& definition)
{
    const std::string text = settings.load(definition.settingsKey);
    if (text == SettingsStore::kFalse)
        return HotkeyChoice{definition.defaultKey, false};
    return HotkeyChoice{parseHotkeyText(text).value_or(definition.defaultKey), true};
}

} // namespace

void loadSettings(AppState& state)
{
    const SettingsStore& settings = state.settings;
    state.menu.mouseKeyboardSync = loadBool(settings, "mouse-keyboard");
    state.delayMode =
        settings.has("way") ? static_cast<DelayMode>(loadInt(settings, "way")) : DelayMode::System;
    state.menu.colourMarking = loadBool(settings, "colour");
    state.menu.tickTimeSource = loadBool(settings, "windowsstartime");
    state.menu.skin = loadInt(settings, "skin");
    state.menu.aero = loadBool(settings, "aero");
    const bool firstStart = settings.fileMissing();
    for (int i = 0; i < kMonitorFlagCount; ++i)
        state.monitorFlags[i] = firstStart || loadBool(settings, kMonitorFlagKeys[i]);
    for (const HotkeyDefinition& definition : kHotkeyDefinitions)
        state.ownHotkeys.set(definition.action, loadHotkey(settings, definition));
    state.playSpeed = parsePlaySpeed(settings.load("speed")).value_or(1.0);
    state.loopPasses = std::max(0, loadInt(settings, "loop-count"));
}

void toggleMouseKeyboardSync(AppState& state)
{
    const bool on = !state.menu.mouseKeyboardSync.load();
    state.menu.mouseKeyboardSync = on;
    if (on) {
        if (auto* view = state.window.view())
            view->showMessage("信息",
                              "鼠键同步开启后配合实验室策略延迟稳定性更高哦！\r\n"
                              "注：开启鼠键同步后请勿随意增删列表项！",
                              MessageIcon::Information);
    }
    state.settings.save("mouse-keyboard", SettingsStore::boolText(on));
}

bool toggleColourMarking(AppState& state)
{
    const bool on = !state.menu.colourMarking.load();
    state.menu.colourMarking = on;
    state.settings.save("colour", SettingsStore::boolText(on));
    return on;
}

void chooseTimeSource(AppState& state, bool tickCount)
{
    state.menu.tickTimeSource = tickCount;
    state.settings.save("windowsstartime", SettingsStore::boolText(tickCount));
}

void setMonitorFlag(AppState& state, int index, bool on)
{
    if (index < 0 || index >= kMonitorFlagCount)
        return;
    state.monitorFlags[index] = on;
    state.settings.save(kMonitorFlagKeys[index], SettingsStore::boolText(on));
}

void setDelayMode(AppState& state, DelayMode mode)
{
    state.delayMode = mode;
    state.settings.save("way", std::to_string(static_cast<int>(mode)));
}

void setPlaySpeed(AppState& state, double speed)
{
    state.playSpeed = speed;
    state.settings.save("speed", playSpeedText(speed));
}

void setLoopPasses(AppState& state, int passes)
{
    state.loopPasses = passes;
    state.settings.save("loop-count", std::to_string(passes));
}

void setHotkey(AppState& state, HotkeyAction action, HotkeyChoice choice)
{
    state.ownHotkeys.set(action, choice);
    const HotkeyDefinition& definition = kHotkeyDefinitions[static_cast<size_t>(action)];
    state.settings.save(definition.settingsKey,
                        choice.enabled ? hotkeyText(choice.key.vk, choice.key.modifiers)
                                       : SettingsStore::kFalse);
}

} // namespace vorlen
