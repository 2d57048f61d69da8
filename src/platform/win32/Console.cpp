#include "platform/Console.h"
#include "WideText.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace vorlen {

namespace {

constexpr UINT kGbCodePages[] = {936, 20936, 54936}; // GBK, GB2312, GB18030

bool hasStream(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

} // namespace

// The C runtime's argv is in the ANSI code page, which cannot hold every file name.
std::vector<std::string> commandLineArguments(int argc, char** argv)
{
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr)
        return {argv, argv + argc};
    std::vector<std::string> arguments;
    arguments.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        arguments.push_back(fromWide(wide[i]));
    LocalFree(wide);
    return arguments;
}

// A windowed program gets no console: started from one, its streams lead nowhere unless they
// were redirected. Attaching to the parent's console makes the commands print where they were
// typed, and lets Ctrl+C reach them.
void connectStandardStreams()
{
    const bool hasInput = hasStream(STD_INPUT_HANDLE);
    const bool hasOutput = hasStream(STD_OUTPUT_HANDLE);
    const bool hasError = hasStream(STD_ERROR_HANDLE);
    if ((!hasInput || !hasOutput || !hasError) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!hasInput)
            static_cast<void>(std::freopen("CONIN$", "r", stdin));
        if (!hasOutput)
            static_cast<void>(std::freopen("CONOUT$", "w", stdout));
        if (!hasError)
            static_cast<void>(std::freopen("CONOUT$", "w", stderr));
    }
    // Text mode would turn LF into CR LF on output and drop CR and stop at Ctrl+Z on input.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
}

// A console's output code page; without a console, the system's ANSI code page.
bool terminalUsesCp936()
{
    UINT page = GetConsoleOutputCP();
    if (page == 0)
        page = GetACP();
    for (const UINT gb : kGbCodePages)
        if (page == gb)
            return true;
    return false;
}

} // namespace vorlen
