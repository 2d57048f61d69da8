#include "Win32InputInjector.h"
#include "Win32KeyTable.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

namespace vorlen {

namespace {

constexpr int64_t kAbsoluteRange = 65536;

bool send(INPUT& input)
{
    return SendInput(1, &input, sizeof(INPUT)) == 1;
}

} // namespace

int absoluteMouseCoordinate(int pixel, int origin, int extent)
{
    if (extent <= 0)
        return 0;
    const int64_t offset = std::clamp<int64_t>(pixel - origin, 0, extent - 1);
    return static_cast<int>((offset * kAbsoluteRange + extent - 1) / extent);
}

void Win32InputInjector::moveCursor(int x, int y)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = absoluteMouseCoordinate(x, GetSystemMetrics(SM_XVIRTUALSCREEN),
                                          GetSystemMetrics(SM_CXVIRTUALSCREEN));
    input.mi.dy = absoluteMouseCoordinate(y, GetSystemMetrics(SM_YVIRTUALSCREEN),
                                          GetSystemMetrics(SM_CYVIRTUALSCREEN));
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    send(input);
}

CursorPos Win32InputInjector::cursorPos()
{
    POINT point{};
    GetCursorPos(&point);
    return {point.x, point.y};
}

void Win32InputInjector::mouseButton(MouseButton button, bool down)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    switch (button) {
    case MouseButton::Left:
        input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
        break;
    case MouseButton::Right:
        input.mi.dwFlags = down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
        break;
    case MouseButton::Middle:
        input.mi.dwFlags = down ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP;
        break;
    case MouseButton::Other:
        return; // scripts have no row for the side buttons
    }
    send(input);
}

bool Win32InputInjector::key(int vk, bool down)
{
    if (!win32keys::isKeyboardKey(vk))
        return false;
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = static_cast<WORD>(vk);
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(static_cast<UINT>(vk), MAPVK_VK_TO_VSC));
    input.ki.dwFlags =
        (down ? 0 : KEYEVENTF_KEYUP) | (win32keys::isExtendedKey(vk) ? KEYEVENTF_EXTENDEDKEY : 0);
    return send(input);
}

} // namespace vorlen
