#include "Win32InputGuardProcess.h"
#include "Win32InputInjector.h"
#include "platform/HeldInputGuardState.h"

#include <windows.h>

#include <charconv>
#include <cstring>
#include <vector>

namespace vorlen {

namespace {

// More than the pipe holds, so one read takes everything that piled up.
constexpr DWORD kReadBytes = 64 * 1024;
// After a read the guard sleeps a moment, so the player's writes mostly find no reader to
// wake; an ending is still seen within this time.
constexpr DWORD kBatchMs = 10;
constexpr int kBadArguments = 2;

int guardUntilPlayerEnds(HANDLE pipe)
{
    // The guard has no console of its own; should one be attached anyway, its Ctrl+C and
    // closing are the player's to answer, not the guard's.
    FreeConsole();
    SetConsoleCtrlHandler(nullptr, TRUE);
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    HeldInputGuardState state;
    std::vector<unsigned char> buffer(kReadBytes);
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(pipe, buffer.data(), kReadBytes, &got, nullptr))
            break; // broken pipe: the player has exited, been terminated or crashed
        state.feed(buffer.data(), got);
        Sleep(kBatchMs);
    }
    CloseHandle(pipe);
    Win32InputInjector releaser;
    state.releaseAll(releaser);
    return 0;
}

} // namespace

std::optional<int> runWin32InputGuardIfAsked(int argc, char** argv)
{
    if (argc < 2 || std::strcmp(argv[1], kInputGuardArgument) != 0)
        return std::nullopt;
    unsigned long long handle = 0;
    const char* text = argc == 3 ? argv[2] : "";
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, handle);
    if (error != std::errc() || stop != end || handle == 0)
        return kBadArguments;
    return guardUntilPlayerEnds(reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(handle)));
}

std::wstring inputGuardCommandLine(const std::wstring& program, unsigned long long pipe)
{
    std::wstring argument;
    for (const char* at = kInputGuardArgument; *at; ++at)
        argument += wchar_t(*at);
    return L"\"" + program + L"\" " + argument + L" " + std::to_wstring(pipe);
}

} // namespace vorlen
