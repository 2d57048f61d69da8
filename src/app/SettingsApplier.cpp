#include "SettingsApplier.h"
#include "AppState.h"
#include "PlaySpeed.h"
#include "SettingsStore.h"
#include "SettingsTable.h"

namespace vorlen {

namespace {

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
    state.menu.mouseKeyboardSync = loadBool(settings, Setting::kMouseKeyboardSync);
    state.delayMode = static_cast<DelayMode>(loadInt(settings, Setting::kDelayWay));
    state.menu.colourMarking = loadBool(settings, Setting::kColourMarking);
    state.menu.tickTimeSource = loadBool(settings, Setting::kTickTimeSource);
    state.menu.skin = loadInt(settings, Setting::kSkin);
    state.menu.aero = loadBool(settings, Setting::kAero);
    // Without any settings file every monitor kind is on, so that a first recording records.
    const bool firstStart = settings.fileMissing();
    for (int i = 0; i < kMonitorFlagCount; ++i)
        state.monitorFlags[i] = firstStart || loadBool(settings, Setting::kMonitorFlags[i]);
    for (const HotkeyDefinition& definition : kHotkeyDefinitions)
        state.ownHotkeys.set(definition.action, loadHotkey(settings, definition));
    state.playSpeed = parsePlaySpeed(loadText(settings, Setting::kPlaySpeed)).value_or(1.0);
    state.loopPasses = loadInt(settings, Setting::kLoopPasses);
    state.menu.followWindows = loadBool(settings, Setting::kFollowWindows);
    state.windowWaitSeconds = loadInt(settings, Setting::kWindowWait);
}

void toggleFollowWindows(AppState& state)
{
    const bool on = !state.menu.followWindows.load();
    state.menu.followWindows = on;
    saveBool(state.settings, Setting::kFollowWindows, on);
}

bool toggleMouseKeyboardSync(AppState& state)
{
    const bool on = !state.menu.mouseKeyboardSync.load();
    state.menu.mouseKeyboardSync = on;
    saveBool(state.settings, Setting::kMouseKeyboardSync, on);
    return on;
}

bool toggleColourMarking(AppState& state)
{
    const bool on = !state.menu.colourMarking.load();
    state.menu.colourMarking = on;
    saveBool(state.settings, Setting::kColourMarking, on);
    return on;
}

void chooseTimeSource(AppState& state, bool tickCount)
{
    state.menu.tickTimeSource = tickCount;
    saveBool(state.settings, Setting::kTickTimeSource, tickCount);
}

void setMonitorFlag(AppState& state, int index, bool on)
{
    if (index < 0 || index >= kMonitorFlagCount)
        return;
    state.monitorFlags[index] = on;
    saveBool(state.settings, Setting::kMonitorFlags[index], on);
}

void setDelayMode(AppState& state, DelayMode mode)
{
    state.delayMode = mode;
    saveInt(state.settings, Setting::kDelayWay, static_cast<int>(mode));
}

void setPlaySpeed(AppState& state, double speed)
{
    state.playSpeed = speed;
    state.settings.save(Setting::kPlaySpeed.key, playSpeedText(speed));
}

void setLoopPasses(AppState& state, int passes)
{
    state.loopPasses = passes;
    saveInt(state.settings, Setting::kLoopPasses, passes);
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
