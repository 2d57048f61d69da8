#pragma once
#include "platform/HeldInputGuard.h"

#include <windows.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace vorlen {

// The held-input guard of the Windows backend: this program started again as a process of its
// own (see Win32InputGuardProcess.h), told through an anonymous pipe what the player pressed
// and released. When the pipe breaks (exit, TerminateProcess, a crash, a job's end) the guard
// releases with SendInput what is still down and exits. It is started outside the player's
// job where the job allows it, and without a console, so a job kill or a console's Ctrl+C that
// ends the player leaves the guard running.
class Win32InputGuard final : public HeldInputGuard {
public:
    // Starts the guard; null when the system refused.
    static std::unique_ptr<Win32InputGuard> start();
    ~Win32InputGuard() override;
    Win32InputGuard(const Win32InputGuard&) = delete;
    Win32InputGuard& operator=(const Win32InputGuard&) = delete;

    void report(const HeldInputChange& change) override;
    DWORD processId() const { return m_processId; }
    // True once a record could not be written (the guard is gone); nothing more is sent.
    bool broken() const { return m_broken.load(); }

private:
    Win32InputGuard(HANDLE pipe, DWORD processId) : m_pipe(pipe), m_processId(processId) {}

    std::mutex m_mutex; // one record at a time, so records never interleave in the pipe
    HANDLE m_pipe = nullptr;
    DWORD m_processId = 0;
    std::atomic<bool> m_broken{false};
};

} // namespace vorlen
