#pragma once
#include <windows.h>

namespace vorlen {

// One read or write on a handle opened for overlapped use, given up (and cancelled) after
// `timeoutMs` or when `stop` (may be null) is set, so a peer that stalls never holds us.
// A message-mode read of a message longer than `size` fails. Returns the bytes moved, or -1.
long pipeTransfer(HANDLE handle, bool write, void* data, DWORD size, DWORD timeoutMs,
                  HANDLE stop = nullptr);

// Waits for a client on an overlapped pipe instance; false when `stop` was set first.
bool pipeAwaitClient(HANDLE pipe, HANDLE stop);

} // namespace vorlen
