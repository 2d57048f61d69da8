#include "platform/SignalWatch.h"

#include <windows.h>

#include <csignal>
#include <mutex>

namespace vorlen {

namespace {

// A console's requests to end the process come as control events, each on a thread the
// system makes for it (never inside a signal handler), and are handed on as the signal that
// means the same: Ctrl+C and Ctrl+Break as SIGINT, closing the console, logging off and
// shutting down as SIGTERM. Windows has no broken-pipe signal: a write into a closed pipe
// just fails.
constexpr int kShellSignalBase = 128;
// After the last of those three events returns, the system ends the process; it waits a few
// seconds first. Waiting here for the program's way out (which stops the watch) lets it
// finish, within that grace.
constexpr DWORD kClosingGraceMs = 4500;

std::mutex g_mutex;
std::function<void(int)> g_handler; // guarded by g_mutex
HANDLE g_stopped = nullptr;         // set when the watch ends
// Held while the handler runs, so that stopping the watch waits for a call in flight.
std::mutex g_calling;

int signalOf(DWORD event)
{
    return event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT ? SIGINT : SIGTERM;
}

BOOL WINAPI onControlEvent(DWORD event)
{
    HANDLE stopped = nullptr;
    {
        std::lock_guard calling(g_calling);
        std::function<void(int)> handler;
        {
            std::lock_guard lock(g_mutex);
            handler = g_handler;
            stopped = g_stopped;
        }
        if (!handler)
            return FALSE; // the default: the process ends
        handler(signalOf(event));
    }
    const bool closing =
        event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT;
    if (closing && stopped)
        WaitForSingleObject(stopped, kClosingGraceMs);
    return TRUE;
}

} // namespace

bool startSignalWatch(std::function<void(int)> handler, BrokenPipe brokenPipe)
{
    static_cast<void>(brokenPipe);
    std::lock_guard lock(g_mutex);
    if (g_handler || !handler)
        return false;
    if (!g_stopped)
        g_stopped = CreateEventW(nullptr, TRUE, FALSE, nullptr); // kept: a late event may wait
    else
        ResetEvent(g_stopped);
    if (!SetConsoleCtrlHandler(&onControlEvent, TRUE))
        return false;
    g_handler = std::move(handler);
    return true;
}

void stopSignalWatch()
{
    SetConsoleCtrlHandler(&onControlEvent, FALSE);
    {
        std::lock_guard lock(g_mutex);
        g_handler = nullptr;
        if (g_stopped)
            SetEvent(g_stopped);
    }
    std::lock_guard calling(g_calling); // a call that began before is over once we have it
}

bool isBrokenPipeSignal(int signal)
{
    static_cast<void>(signal);
    return false;
}

int signalExitCode(int signal)
{
    return kShellSignalBase + signal;
}

} // namespace vorlen
