#include "ProcessIdentity.h"

namespace vorlen {

std::optional<ProcessIdentity> identityOfProcess(DWORD processId)
{
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process)
        return std::nullopt;
    HANDLE token = nullptr;
    const bool opened = OpenProcessToken(process, TOKEN_QUERY, &token) != FALSE;
    CloseHandle(process);
    if (!opened)
        return std::nullopt;
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> tokenUser(size);
    const bool read =
        size > 0 && GetTokenInformation(token, TokenUser, tokenUser.data(), size, &size) != FALSE;
    CloseHandle(token);
    ProcessIdentity identity;
    if (!read || !ProcessIdToSessionId(processId, &identity.session))
        return std::nullopt;
    const PSID sid = reinterpret_cast<const TOKEN_USER*>(tokenUser.data())->User.Sid;
    if (!IsValidSid(sid))
        return std::nullopt;
    const auto* bytes = static_cast<const unsigned char*>(sid);
    identity.user.assign(bytes, bytes + GetLengthSid(sid));
    return identity;
}

bool runsAsThisUserAndSession(DWORD processId)
{
    const auto peer = identityOfProcess(processId);
    const auto self = identityOfProcess(GetCurrentProcessId());
    return peer && self && *peer == *self;
}

} // namespace vorlen
