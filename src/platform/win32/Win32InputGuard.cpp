#include "Win32InputGuard.h"
#include "Win32InputGuardProcess.h"

#include <vector>

namespace vorlen {

namespace {

// Room for thousands of records: the guard reads what piled up every few milliseconds, so a
// write finds the pipe full only when the guard is stopped (then the write waits for it).
constexpr DWORD kPipeBytes = 64 * 1024;

std::wstring ownProgramPath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// Starts the guard with the pipe's reading end as the only handle it inherits, where the
// system can say so: a guard holding one of the player's other pipes (its stdout to `head`,
// say) would keep that pipe open after the player is gone.
bool createGuardProcess(const std::wstring& program, HANDLE readEnd, DWORD flags,
                        PROCESS_INFORMATION& process)
{
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    std::vector<unsigned char> storage(size);
    auto* attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage.data());
    const bool onlyThePipe =
        size > 0 && InitializeProcThreadAttributeList(attributes, 1, 0, &size) &&
        UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, &readEnd,
                                  sizeof(readEnd), nullptr, nullptr);
    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = onlyThePipe ? sizeof(STARTUPINFOEXW) : sizeof(STARTUPINFOW);
    // No standard handles: the guard writes nowhere and reads only the pipe.
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.lpAttributeList = onlyThePipe ? attributes : nullptr;
    std::wstring command =
        inputGuardCommandLine(program, reinterpret_cast<unsigned long long>(readEnd));
    const BOOL created = CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE,
                                        flags | (onlyThePipe ? EXTENDED_STARTUPINFO_PRESENT : 0),
                                        nullptr, nullptr, &startup.StartupInfo, &process);
    const DWORD error = GetLastError();
    if (onlyThePipe)
        DeleteProcThreadAttributeList(attributes);
    SetLastError(error);
    return created != FALSE;
}

} // namespace

std::unique_ptr<Win32InputGuard> Win32InputGuard::start()
{
    const std::wstring program = ownProgramPath();
    if (program.empty())
        return nullptr;
    // Neither end inheritable, then only the reading end: the guard must never hold the
    // writing end, or it would not see the player's end.
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, nullptr, kPipeBytes))
        return nullptr;
    PROCESS_INFORMATION process{};
    bool created = false;
    if (SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT)) {
        // No console, so a console's Ctrl+C or closing never reaches the guard; outside the
        // player's job, so killing the job spares it (a job that forbids leaving it refuses
        // the first try, and the guard then shares the job's fate).
        constexpr DWORD kDetached = DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP;
        created =
            createGuardProcess(program, readEnd, kDetached | CREATE_BREAKAWAY_FROM_JOB, process) ||
            (GetLastError() == ERROR_ACCESS_DENIED &&
             createGuardProcess(program, readEnd, kDetached, process));
    }
    CloseHandle(readEnd);
    if (!created) {
        CloseHandle(writeEnd);
        return nullptr;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return std::unique_ptr<Win32InputGuard>(new Win32InputGuard(writeEnd, process.dwProcessId));
}

Win32InputGuard::~Win32InputGuard()
{
    // The guard sees the pipe break, releases nothing after a clean stop, and exits.
    CloseHandle(m_pipe);
}

void Win32InputGuard::report(const HeldInputChange& change)
{
    if (m_broken.load())
        return;
    const HeldInputRecord record = encodeHeldInput(change);
    std::lock_guard lock(m_mutex);
    DWORD written = 0;
    if (WriteFile(m_pipe, record.data(), DWORD(record.size()), &written, nullptr) &&
        written == record.size())
        return;
    // A lost record would leave the guard with a wrong picture: stop telling it.
    if (!m_broken.exchange(true))
        OutputDebugStringW(L"vorlen: held-input guard unreachable; input held when this "
                           L"process is killed will stay down");
}

} // namespace vorlen
