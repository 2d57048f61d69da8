#include "SettingsApplier.h"
#include "AppState.h"
#include "LeadingInteger.h"
#include "SettingsStore.h"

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
    for (int i = 0; i < kMonitorFlagCount; ++i)
        state.monitorFlags[i] = loadBool(settings, kMonitorFlagKeys[i]);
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

} // namespace vorlen
