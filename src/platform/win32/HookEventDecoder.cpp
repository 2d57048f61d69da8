#include "HookEventDecoder.h"

namespace vorlen {

namespace {

InputEvent buttonEvent(InputEventKind kind, MouseButton button)
{
    InputEvent event;
    event.kind = kind;
    event.button = button;
    return event;
}

std::optional<InputEvent> mouseEventOf(WPARAM message)
{
    switch (message) {
    case WM_MOUSEMOVE:
        return InputEvent{};
    case WM_LBUTTONDOWN:
        return buttonEvent(InputEventKind::MouseDown, MouseButton::Left);
    case WM_LBUTTONUP:
        return buttonEvent(InputEventKind::MouseUp, MouseButton::Left);
    case WM_RBUTTONDOWN:
        return buttonEvent(InputEventKind::MouseDown, MouseButton::Right);
    case WM_RBUTTONUP:
        return buttonEvent(InputEventKind::MouseUp, MouseButton::Right);
    case WM_MBUTTONDOWN:
        return buttonEvent(InputEventKind::MouseDown, MouseButton::Middle);
    case WM_MBUTTONUP:
        return buttonEvent(InputEventKind::MouseUp, MouseButton::Middle);
    case WM_XBUTTONDOWN:
        return buttonEvent(InputEventKind::MouseDown, MouseButton::Other);
    case WM_XBUTTONUP:
        return buttonEvent(InputEventKind::MouseUp, MouseButton::Other);
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<InputEvent> decodeMouseHook(WPARAM message, const MSLLHOOKSTRUCT& record)
{
    std::optional<InputEvent> event = mouseEventOf(message);
    if (!event)
        return std::nullopt;
    event->x = record.pt.x;
    event->y = record.pt.y;
    event->injected = (record.flags & LLMHF_INJECTED) != 0;
    return event;
}

std::optional<InputEvent> decodeKeyboardHook(WPARAM message, const KBDLLHOOKSTRUCT& record)
{
    InputEvent event;
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        event.kind = InputEventKind::KeyDown;
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        event.kind = InputEventKind::KeyUp;
        break;
    default:
        return std::nullopt;
    }
    // Virtual-key codes are the scripts' own vocabulary: no mapping is needed.
    event.vk = static_cast<int>(record.vkCode & 0xFF);
    event.injected = (record.flags & LLKHF_INJECTED) != 0;
    return event;
}

int64_t hookTimeToClockMs(DWORD eventTick, DWORD nowTick, int64_t nowMs)
{
    const auto age = static_cast<int32_t>(nowTick - eventTick); // unsigned difference wraps
    return age > 0 ? nowMs - age : nowMs;
}

} // namespace vorlen
