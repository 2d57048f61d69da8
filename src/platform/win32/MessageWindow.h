#pragma once
#include <windows.h>

#include <functional>

namespace vorlen {

// A message-only window on the thread that makes it. Whatever pumps that thread's messages
// (Qt's event dispatcher on Windows, or a plain GetMessage loop) runs the handler there, so
// the backend hands work to the event-loop thread without depending on the toolkit.
class MessageWindow {
public:
    // Returns true when it handled the message; `result` is then the window's answer.
    using Handler =
        std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)>;

    explicit MessageWindow(Handler handler);
    ~MessageWindow();
    MessageWindow(const MessageWindow&) = delete;
    MessageWindow& operator=(const MessageWindow&) = delete;

    // Null when the window could not be made.
    HWND handle() const { return m_window; }

private:
    static ATOM windowClass();
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    Handler m_handler;
    HWND m_window = nullptr;
};

} // namespace vorlen
