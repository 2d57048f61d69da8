#include "SettingsApplier.h"
#include "AppState.h"
#include "SettingsStore.h"
#include "SettingsTable.h"

namespace vorlen {

void loadSettings(AppState& state)
{
    const SettingsStore& settings = state.settings;
    state.menu.mouseKeyboardSync = loadBool(settings, Setting::kMouseKeyboardSync);
    state.delayMode = static_cast<DelayMode>(loadInt(settings, Setting::kDelayWay));
    state.menu.colourMarking = loadBool(settings, Setting::kColourMarking);
    state.menu.tickTimeSource = loadBool(settings, Setting::kTickTimeSource);
    state.menu.skin = loadInt(settings, Setting::kSkin);
    state.menu.aero = loadBool(settings, Setting::kAero);
    for (int i = 0; i < kMonitorFlagCount; ++i)
        state.monitorFlags[i] = loadBool(settings, Setting::kMonitorFlags[i]);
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
    saveBool(state.settings, Setting::kMouseKeyboardSync, on);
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

} // namespace vorlen
