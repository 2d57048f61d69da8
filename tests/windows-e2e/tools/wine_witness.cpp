// A witness inside Wine, sharing nothing with the program under test:
//   wine_witness held          prints the virtual-key codes (and mouse buttons) the desktop
//                              holds down, in hex, one line ("none" when nothing is held)
//   wine_witness watch SECONDS prints "witness-ready", then, at the end, every mouse and key
//                              event its low-level hooks saw, one line each:
//                              TIME_MS KIND CODE X Y INJECTED (KIND: move, down, up)
//   wine_witness place CLASS X Y W H
//                              waits (up to a minute) for a visible top-level window of that
//                              class (or whose title holds that text),
//                              puts it at X,Y with size W×H in front, and prints its client
//                              area's screen rectangle: LEFT TOP RIGHT BOTTOM
//   wine_witness text CLASS    prints the text of the first edit control of that window
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Seen {
    DWORD time;
    const char* kind;
    int code; // virtual-key code, or the button's (1 left, 2 right, 4 middle)
    int x;
    int y;
    bool injected;
};

std::vector<Seen> g_seen;

LRESULT CALLBACK onMouse(int code, WPARAM message, LPARAM data)
{
    if (code == HC_ACTION) {
        const auto* record = reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
        const bool injected = (record->flags & LLMHF_INJECTED) != 0;
        const auto add = [&](const char* kind, int button) {
            g_seen.push_back(
                {record->time, kind, button, int(record->pt.x), int(record->pt.y), injected});
        };
        switch (message) {
        case WM_MOUSEMOVE:
            add("move", 0);
            break;
        case WM_LBUTTONDOWN:
            add("down", VK_LBUTTON);
            break;
        case WM_LBUTTONUP:
            add("up", VK_LBUTTON);
            break;
        case WM_RBUTTONDOWN:
            add("down", VK_RBUTTON);
            break;
        case WM_RBUTTONUP:
            add("up", VK_RBUTTON);
            break;
        case WM_MBUTTONDOWN:
            add("down", VK_MBUTTON);
            break;
        case WM_MBUTTONUP:
            add("up", VK_MBUTTON);
            break;
        default:
            break;
        }
    }
    return CallNextHookEx(nullptr, code, message, data);
}

LRESULT CALLBACK onKey(int code, WPARAM message, LPARAM data)
{
    if (code == HC_ACTION) {
        const auto* record = reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
        const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
        g_seen.push_back({record->time, down ? "down" : "up", int(record->vkCode), 0, 0,
                          (record->flags & LLKHF_INJECTED) != 0});
    }
    return CallNextHookEx(nullptr, code, message, data);
}

int held()
{
    bool any = false;
    for (int vk = 1; vk < 255; ++vk) {
        if (GetAsyncKeyState(vk) & 0x8000) {
            std::printf("%s%02X", any ? " " : "", vk);
            any = true;
        }
    }
    std::printf("%s\n", any ? "" : "none");
    return 0;
}

int watch(int seconds)
{
    HINSTANCE self = GetModuleHandleW(nullptr);
    HHOOK mouse = SetWindowsHookExW(WH_MOUSE_LL, onMouse, self, 0);
    HHOOK keys = SetWindowsHookExW(WH_KEYBOARD_LL, onKey, self, 0);
    if (!mouse || !keys) {
        std::fprintf(stderr, "wine_witness: cannot install the hooks\n");
        return 1;
    }
    g_seen.reserve(100000);
    std::printf("witness-ready\n");
    std::fflush(stdout);
    const ULONGLONG end = GetTickCount64() + ULONGLONG(seconds) * 1000;
    for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, DWORD(end - now), QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    UnhookWindowsHookEx(mouse);
    UnhookWindowsHookEx(keys);
    for (const Seen& seen : g_seen)
        std::printf("%lu %s %d %d %d %d\n", static_cast<unsigned long>(seen.time), seen.kind,
                    seen.code, seen.x, seen.y, seen.injected ? 1 : 0);
    return 0;
}

constexpr DWORD kWindowWaitMs = 60'000;

struct WindowSearch {
    std::wstring text;
    HWND found = nullptr;
};

BOOL CALLBACK considerWindow(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<WindowSearch*>(data);
    wchar_t name[512] = {};
    wchar_t title[512] = {};
    GetClassNameW(window, name, 512);
    GetWindowTextW(window, title, 512);
    if (IsWindowVisible(window) &&
        (search->text == name || std::wstring(title).find(search->text) != std::wstring::npos)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// The first visible top-level window of that class, or whose title holds that (ASCII) text.
HWND findWindow(const char* classOrTitle)
{
    WindowSearch search{std::wstring(classOrTitle, classOrTitle + std::strlen(classOrTitle))};
    EnumWindows(considerWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND waitForWindow(const char* windowClass)
{
    const ULONGLONG end = GetTickCount64() + kWindowWaitMs;
    for (;;) {
        if (HWND window = findWindow(windowClass))
            return window;
        if (GetTickCount64() > end)
            return nullptr;
        Sleep(100);
    }
}

int place(const char* windowClass, int x, int y, int width, int height)
{
    HWND window = waitForWindow(windowClass);
    if (!window) {
        std::fprintf(stderr, "wine_witness: no window of class %s\n", windowClass);
        return 1;
    }
    SetWindowPos(window, HWND_TOP, x, y, width, height, SWP_SHOWWINDOW);
    SetForegroundWindow(window);
    RECT client{};
    GetClientRect(window, &client);
    POINT corners[2] = {{client.left, client.top}, {client.right, client.bottom}};
    MapWindowPoints(window, nullptr, corners, 2);
    std::printf("%ld %ld %ld %ld\n", corners[0].x, corners[0].y, corners[1].x, corners[1].y);
    return 0;
}

int text(const char* windowClass)
{
    HWND window = findWindow(windowClass);
    HWND edit = window ? FindWindowExA(window, nullptr, "Edit", nullptr) : nullptr;
    if (!edit) {
        std::fprintf(stderr, "wine_witness: no edit control in a window of class %s\n",
                     windowClass);
        return 1;
    }
    std::vector<wchar_t> buffer(size_t(SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0)) + 1);
    SendMessageW(edit, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, buffer.data(), -1, nullptr, 0, nullptr, nullptr);
    std::vector<char> utf8(size_t(bytes > 0 ? bytes : 1));
    WideCharToMultiByte(CP_UTF8, 0, buffer.data(), -1, utf8.data(), bytes, nullptr, nullptr);
    std::printf("%s\n", utf8.data());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "held") == 0)
        return held();
    if (argc == 3 && std::strcmp(argv[1], "watch") == 0)
        return watch(std::atoi(argv[2]));
    if (argc == 7 && std::strcmp(argv[1], "place") == 0)
        return place(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                     std::atoi(argv[6]));
    if (argc == 3 && std::strcmp(argv[1], "text") == 0)
        return text(argv[2]);
    std::fprintf(stderr, "usage: wine_witness held | watch SECONDS | place CLASS X Y W H | "
                         "text CLASS\n");
    return 2;
}
