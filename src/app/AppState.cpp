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

EventList* AppState::events(ListKind kind)
{
    if (kind == ListKind::Mouse)
        return &mouseEvents;
    if (kind == ListKind::Keyboard)
        return &keyboardEvents;
    return nullptr;
}

} // namespace vorlen
