#pragma once
#include "MessageWindow.h"
#include "platform/CaptureGate.h"
#include "platform/CaptureQueue.h"
#include "platform/InputCapture.h"
#include "platform/MonotonicClock.h"

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

namespace vorlen {

// Global capture through the low-level mouse and keyboard hooks, installed on a thread of
// their own that does nothing but pump messages: the system waits for a low-level hook before
// it passes the event on, so the hooks must never wait behind the GUI. The handler runs on
// the thread that installed the capture, through a message-only window. Every event is passed
// on unchanged.
class Win32InputCapture final : public InputCapture {
public:
    Win32InputCapture();
    ~Win32InputCapture() override;
    Win32InputCapture(const Win32InputCapture&) = delete;
    Win32InputCapture& operator=(const Win32InputCapture&) = delete;

    // Call on the event-loop thread, as remove().
    bool install(Handler handler) override;
    void remove() override;
    bool isInstalled() const override { return m_thread.joinable(); }
    std::string failure() const override { return m_failure; }
    // Event-loop thread; the switch holds across remove() and install().
    void setActive(bool active) override;

private:
    static LRESULT CALLBACK mouseProcedure(int code, WPARAM message, LPARAM record);
    static LRESULT CALLBACK keyboardProcedure(int code, WPARAM message, LPARAM record);
    void runHooks(HANDLE started);
    void take(std::optional<InputEvent> event, DWORD eventTick);

    MonotonicClock m_clock;
    CaptureGate m_gate;
    CaptureQueue m_queue;
    std::unique_ptr<MessageWindow> m_window;
    std::string m_failure;
    std::thread m_thread;
    std::atomic<DWORD> m_threadId{0};
    std::atomic<bool> m_hooked{false};
};

} // namespace vorlen
