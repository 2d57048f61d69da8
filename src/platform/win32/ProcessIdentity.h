#pragma once
#include <windows.h>

#include <optional>
#include <vector>

namespace vorlen {

// Who runs a process: its user (the SID of its token, as bytes) and its logon session.
struct ProcessIdentity {
    std::vector<unsigned char> user;
    DWORD session = 0;
    bool operator==(const ProcessIdentity&) const = default;
};

// Nothing when the process is gone or its token cannot be read: such a peer is never trusted.
std::optional<ProcessIdentity> identityOfProcess(DWORD processId);

// True when `processId` runs as the same user in the same session as this process.
bool runsAsThisUserAndSession(DWORD processId);

} // namespace vorlen
