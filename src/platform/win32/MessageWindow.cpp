#include "MessageWindow.h"

namespace vorlen {

namespace {

constexpr wchar_t kClassName[] = L"VorlenMessageWindow";

} // namespace

// The class is registered once per process; later windows reuse it.
ATOM MessageWindow::windowClass()
{
    static const ATOM atom = [] {
        WNDCLASSEXW description{};
        description.cbSize = sizeof(description);
        description.lpfnWndProc = &MessageWindow::procedure;
        description.hInstance = GetModuleHandleW(nullptr);
        description.lpszClassName = kClassName;
        return RegisterClassExW(&description);
    }();
    return atom;
}

MessageWindow::MessageWindow(Handler handler) : m_handler(std::move(handler))
{
    if (!windowClass())
        return;
    m_window = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    if (!m_window)
        return;
    // Messages sent while the window is being made find no handler yet and get the default.
    SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

// Messages still posted to the window are discarded with it.
MessageWindow::~MessageWindow()
{
    if (!m_window)
        return;
    SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
    DestroyWindow(m_window);
}

LRESULT CALLBACK MessageWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<MessageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    LRESULT result = 0;
    if (self && self->m_handler && self->m_handler(message, wParam, lParam, result))
        return result;
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace vorlen
