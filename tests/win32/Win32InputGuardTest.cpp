#include "platform/win32/Win32InputGuard.h"
#include "GuardTestPlayer.h"
#include "platform/GuardedInputInjector.h"
#include "platform/win32/Win32InputGuardProcess.h"
#include "platform/win32/Win32InputInjector.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace vorlen {

namespace {

// Keys nothing else in these tests touches.
constexpr int kPlayerHeldKey = VK_F14;
constexpr int kPlayerReleasedKey = VK_F15;
constexpr int kUserHeldKey = VK_F16;
constexpr DWORD kGuardEndMs = 30'000;
constexpr DWORD kKeyStateWaitMs = 10'000;
constexpr DWORD kKeyStatePollMs = 5;

} // namespace

std::optional<int> test::runGuardTestPlayerIfAsked(int argc, char** argv)
{
    if (argc != 2)
        return std::nullopt;
    const bool exits = std::strcmp(argv[1], kGuardTestPlayerExits) == 0;
    if (!exits && std::strcmp(argv[1], kGuardTestPlayerArgument) != 0)
        return std::nullopt;
    auto guard = Win32InputGuard::start();
    if (!guard)
        return 1;
    const DWORD guardId = guard->processId();
    GuardedInputInjector injector(std::make_unique<Win32InputInjector>(), std::move(guard));
    injector.key(kPlayerHeldKey, true);
    injector.mouseButton(MouseButton::Middle, true);
    injector.key(kPlayerReleasedKey, true);
    injector.key(kPlayerReleasedKey, false);
    if (exits) {
        injector.mouseButton(MouseButton::Middle, false);
        injector.key(kPlayerHeldKey, false);
    }
    std::printf("player-ready %lu\n", static_cast<unsigned long>(guardId));
    std::fflush(stdout);
    if (!exits)
        Sleep(INFINITE);
    return 0;
}

namespace {

bool down(int vk)
{
    return (GetAsyncKeyState(vk) & 0x8000) != 0;
}

// What one process injects reaches the key state another reads a moment later (through the
// system's input thread; wineserver under Wine), so the tests wait for the state they expect.
bool becomesDown(int vk, bool wanted)
{
    for (DWORD waited = 0; waited < kKeyStateWaitMs; waited += kKeyStatePollMs) {
        if (down(vk) == wanted)
            return true;
        Sleep(kKeyStatePollMs);
    }
    return down(vk) == wanted;
}

std::wstring ownProgram()
{
    wchar_t path[MAX_PATH * 4] = {};
    GetModuleFileNameW(nullptr, path, DWORD(std::size(path)));
    return path;
}

// A player started from this program, and the guard it started.
class Win32InputGuardTest : public testing::Test {
protected:
    void TearDown() override
    {
        if (m_player) {
            TerminateProcess(m_player, 1);
            CloseHandle(m_player);
        }
        if (m_guard)
            CloseHandle(m_guard);
        for (const int vk : {kPlayerHeldKey, kUserHeldKey})
            Win32InputInjector().key(vk, false);
        Win32InputInjector().mouseButton(MouseButton::Middle, false);
    }

    // Starts the player (inside `job` when given) and waits until it holds its input.
    void startPlayer(const char* mode, HANDLE job = nullptr)
    {
        SECURITY_ATTRIBUTES inherited{sizeof(inherited), nullptr, TRUE};
        HANDLE readEnd = nullptr;
        HANDLE writeEnd = nullptr;
        ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, &inherited, 0));
        SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = writeEnd;
        const std::wstring program = ownProgram();
        std::wstring command = L"\"" + program + L"\" ";
        for (const char* at = mode; *at; ++at)
            command += wchar_t(*at);
        PROCESS_INFORMATION process{};
        const bool created =
            CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE,
                           CREATE_SUSPENDED, nullptr, nullptr, &startup, &process) != FALSE;
        CloseHandle(writeEnd);
        ASSERT_TRUE(created);
        m_player = process.hProcess;
        if (job) {
            ASSERT_TRUE(AssignProcessToJobObject(job, m_player));
        }
        ResumeThread(process.hThread);
        CloseHandle(process.hThread);
        std::string line;
        char c = 0;
        DWORD got = 0;
        while (line.find('\n') == std::string::npos && ReadFile(readEnd, &c, 1, &got, nullptr) &&
               got == 1)
            line += c;
        CloseHandle(readEnd);
        unsigned long guardId = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "player-ready %lu", &guardId), 1) << line;
        m_guard = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, guardId);
        ASSERT_NE(m_guard, nullptr);
    }

    bool guardEnds() const { return WaitForSingleObject(m_guard, kGuardEndMs) == WAIT_OBJECT_0; }

    HANDLE m_player = nullptr;
    HANDLE m_guard = nullptr;
};

TEST_F(Win32InputGuardTest, AKilledPlayersHeldInputIsReleasedAndNothingElse)
{
    Win32InputInjector user;
    ASSERT_TRUE(user.key(kUserHeldKey, true));
    ASSERT_NO_FATAL_FAILURE(startPlayer(test::kGuardTestPlayerArgument));
    ASSERT_TRUE(becomesDown(kPlayerHeldKey, true));
    ASSERT_TRUE(becomesDown(VK_MBUTTON, true));
    ASSERT_TRUE(becomesDown(kPlayerReleasedKey, false));

    ASSERT_TRUE(TerminateProcess(m_player, 1));
    ASSERT_TRUE(guardEnds());
    EXPECT_TRUE(becomesDown(kPlayerHeldKey, false));
    EXPECT_TRUE(becomesDown(VK_MBUTTON, false));
    EXPECT_TRUE(becomesDown(kPlayerReleasedKey, false));
    EXPECT_TRUE(down(kUserHeldKey)) << "the guard released a key the player never pressed";
}

TEST_F(Win32InputGuardTest, KillingThePlayersJobSparesTheGuard)
{
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    ASSERT_NE(job, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags =
        JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_BREAKAWAY_OK;
    ASSERT_TRUE(
        SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof(limits)));
    ASSERT_NO_FATAL_FAILURE(startPlayer(test::kGuardTestPlayerArgument, job));
    ASSERT_TRUE(becomesDown(kPlayerHeldKey, true));
    BOOL guardInJob = TRUE;
    EXPECT_TRUE(IsProcessInJob(m_guard, job, &guardInJob));
    EXPECT_FALSE(guardInJob) << GetLastError();

    ASSERT_TRUE(TerminateJobObject(job, 1));
    CloseHandle(job);
    ASSERT_TRUE(guardEnds());
    EXPECT_TRUE(becomesDown(kPlayerHeldKey, false));
    EXPECT_TRUE(becomesDown(VK_MBUTTON, false));
}

TEST_F(Win32InputGuardTest, APlayerThatEndsNormallyEndsItsGuard)
{
    ASSERT_NO_FATAL_FAILURE(startPlayer(test::kGuardTestPlayerExits));
    EXPECT_EQ(WaitForSingleObject(m_player, kGuardEndMs), WAIT_OBJECT_0);
    EXPECT_TRUE(guardEnds());
    EXPECT_TRUE(becomesDown(kPlayerHeldKey, false));
}

TEST(Win32InputGuardProcess, OnlyItsOwnArgumentMakesAGuard)
{
    struct Case {
        std::vector<const char*> arguments;
        std::optional<int> result;
    };
    const Case cases[] = {
        {{"vorlen.exe"}, std::nullopt},
        {{"vorlen.exe", "play", "x.qscr"}, std::nullopt},
        {{"vorlen.exe", "--vorlen-held-input-guardx", "12"}, std::nullopt},
        {{"vorlen.exe", kInputGuardArgument}, 2},
        {{"vorlen.exe", kInputGuardArgument, "12x"}, 2},
        {{"vorlen.exe", kInputGuardArgument, "0"}, 2},
        {{"vorlen.exe", kInputGuardArgument, "12", "13"}, 2},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv;
        for (const char* argument : c.arguments)
            argv.push_back(const_cast<char*>(argument));
        EXPECT_EQ(runWin32InputGuardIfAsked(int(argv.size()), argv.data()), c.result)
            << c.arguments.size() << " " << c.arguments.back();
    }
}

} // namespace
} // namespace vorlen
