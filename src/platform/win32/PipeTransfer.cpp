#include "PipeTransfer.h"

namespace vorlen {

namespace {

// Waits for an overlapped operation that was started; cancels it when it does not end in time.
bool finish(HANDLE handle, OVERLAPPED& overlapped, DWORD timeoutMs, HANDLE stop, DWORD& moved)
{
    const HANDLE events[2] = {overlapped.hEvent, stop};
    const DWORD waited = WaitForMultipleObjects(stop ? 2 : 1, events, FALSE, timeoutMs);
    if (waited != WAIT_OBJECT_0) {
        CancelIoEx(handle, &overlapped);
        GetOverlappedResult(handle, &overlapped, &moved, TRUE); // the buffer is ours again
        return false;
    }
    return GetOverlappedResult(handle, &overlapped, &moved, FALSE) != FALSE;
}

} // namespace

long pipeTransfer(HANDLE handle, bool write, void* data, DWORD size, DWORD timeoutMs, HANDLE stop)
{
    OVERLAPPED overlapped{};
    overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!overlapped.hEvent)
        return -1;
    DWORD moved = 0;
    const BOOL started = write ? WriteFile(handle, data, size, nullptr, &overlapped)
                               : ReadFile(handle, data, size, nullptr, &overlapped);
    bool done = false;
    if (started || GetLastError() == ERROR_IO_PENDING)
        done = finish(handle, overlapped, timeoutMs, stop, moved);
    CloseHandle(overlapped.hEvent);
    return done ? long(moved) : -1;
}

bool pipeAwaitClient(HANDLE pipe, HANDLE stop)
{
    OVERLAPPED overlapped{};
    overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!overlapped.hEvent)
        return false;
    bool connected = ConnectNamedPipe(pipe, &overlapped) != FALSE;
    if (!connected) {
        const DWORD error = GetLastError();
        DWORD unused = 0;
        connected = error == ERROR_PIPE_CONNECTED ||
                    (error == ERROR_IO_PENDING && finish(pipe, overlapped, INFINITE, stop, unused));
    }
    CloseHandle(overlapped.hEvent);
    return connected;
}

} // namespace vorlen
