#include "AppState.h"

namespace vorlen {

AppState::AppState(Clock& clockRef, SettingsStore& settingsRef)
    : clock(clockRef), settings(settingsRef)
{
}

EventTable& AppState::list(ListKind kind)
{
    switch (kind) {
    case ListKind::Mouse:
        return mouseList;
    case ListKind::Keyboard:
        return keyboardList;
    case ListKind::Sub:
        return subList;
    case ListKind::PolicyMouse:
        return policyMouseList;
    case ListKind::PolicyKeyboard:
        return policyKeyboardList;
    }
    return mouseList;
}

void fillOperationNames(AppState& state)
{
    // The middle press text really ends with one blank; scripts and playback rely on it.
    state.operationNames = {"鼠标静止",     "鼠标移动轨迹", "鼠标左键按下",  "鼠标左键放开",
                            "鼠标右键按下", "鼠标右键放开", "鼠标中键按下 ", "鼠标中键放开"};
}

} // namespace vorlen
