#include "Win32InputCapture.h"
#include "HookEventDecoder.h"

#include <string>

namespace vorlen {

namespace {

constexpr UINT kDeliverMessage = WM_APP + 1;
constexpr DWORD kStartTimeoutMs = 5000;

// The hook procedures get no context: the capture that runs hooks on this thread.
thread_local Win32InputCapture* t_capture = nullptr;

} // namespace

Win32InputCapture::Win32InputCapture()
    : m_queue([this] {
          if (m_window)
              PostMessageW(m_window->handle(), kDeliverMessage, 0, 0);
      })
{
}

Win32InputCapture::~Win32InputCapture()
{
    remove();
}

bool Win32InputCapture::install(Handler handler)
{
    remove();
    if (!m_window)
        m_window =
            std::make_unique<MessageWindow>([this](UINT message, WPARAM, LPARAM, LRESULT& result) {
                if (message != kDeliverMessage)
                    return false;
                m_queue.deliver();
                result = 0;
                return true;
            });
    if (!m_window->handle()) {
        m_failure =
            "no message window for the capture (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    m_queue.open(std::move(handler));
    HANDLE started = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    m_hooked.store(false);
    m_thread = std::thread([this, started] { runHooks(started); });
    // Returning before the hooks are in place would lose the first events.
    const bool answered = WaitForSingleObject(started, kStartTimeoutMs) == WAIT_OBJECT_0;
    if (!answered || !m_hooked.load()) {
        m_failure = answered ? "the low-level hooks could not be installed"
                             : "the hook thread did not start";
        remove();
        CloseHandle(started);
        return false;
    }
    CloseHandle(started);
    m_failure.clear();
    return true;
}

void Win32InputCapture::setActive(bool active)
{
    if (active)
        m_gate.open(m_clock.nowMs());
    else
        m_gate.close();
}

void Win32InputCapture::remove()
{
    if (!m_thread.joinable())
        return;
    // The thread may still be starting: its queue exists once its id is published.
    while (m_threadId.load() == 0)
        Sleep(1);
    PostThreadMessageW(m_threadId.load(), WM_QUIT, 0, 0);
    m_thread.join();
    m_threadId.store(0);
    m_queue.close();
}

void Win32InputCapture::runHooks(HANDLE started)
{
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE); // makes the queue WM_QUIT goes to
    m_threadId.store(GetCurrentThreadId());
    t_capture = this;
    const HINSTANCE module = GetModuleHandleW(nullptr);
    HHOOK mouse = SetWindowsHookExW(WH_MOUSE_LL, &mouseProcedure, module, 0);
    HHOOK keyboard = SetWindowsHookExW(WH_KEYBOARD_LL, &keyboardProcedure, module, 0);
    m_hooked.store(mouse && keyboard);
    SetEvent(started);
    if (mouse && keyboard) {
        while (GetMessageW(&message, nullptr, 0, 0) > 0)
            DispatchMessageW(&message);
    }
    if (mouse)
        UnhookWindowsHookEx(mouse);
    if (keyboard)
        UnhookWindowsHookEx(keyboard);
    t_capture = nullptr;
}

void Win32InputCapture::take(std::optional<InputEvent> event, DWORD eventTick)
{
    // The hook runs as the system processes the event, so the gate is asked at the event's
    // own moment: no event of before the switch can arrive after it.
    if (!event || !m_gate.isOpen())
        return;
    event->timeMs = hookTimeToClockMs(eventTick, GetTickCount(), m_clock.nowMs());
    m_queue.push(*event);
    m_queue.post();
}

LRESULT CALLBACK Win32InputCapture::mouseProcedure(int code, WPARAM message, LPARAM record)
{
    if (code == HC_ACTION && t_capture) {
        const auto& data = *reinterpret_cast<const MSLLHOOKSTRUCT*>(record);
        t_capture->take(decodeMouseHook(message, data), data.time);
    }
    return CallNextHookEx(nullptr, code, message, record);
}

LRESULT CALLBACK Win32InputCapture::keyboardProcedure(int code, WPARAM message, LPARAM record)
{
    if (code == HC_ACTION && t_capture) {
        const auto& data = *reinterpret_cast<const KBDLLHOOKSTRUCT*>(record);
        t_capture->take(decodeKeyboardHook(message, data), data.time);
    }
    return CallNextHookEx(nullptr, code, message, record);
}

} // namespace vorlen
