#include "platform/win32/Win32InputGuard.h"
#include "GuardTestPlayer.h"
#include "MessagePump.h"
#include "platform/GuardedInputInjector.h"
#include "platform/win32/Win32InputCapture.h"
#include "platform/win32/Win32InputGuardProcess.h"
#include "platform/win32/Win32InputInjector.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace vorlen {

namespace {

// Keys nothing else in these tests touches.
constexpr int kPlayerHeldKey = VK_F14;
constexpr int kPlayerReleasedKey = VK_F15;
constexpr int kUserHeldKey = VK_F16;
constexpr DWORD kGuardEndMs = 30'000;
// How long the witness goes on listening after the guard has ended, for a release it should
// not have sent; the guard's own releases all reach the hook before its process ends.
constexpr auto kQuietAfterGuard = std::chrono::milliseconds(300);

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
    if (!injector.key(kPlayerHeldKey, true))
        return 1;
    injector.mouseButton(MouseButton::Middle, true);
    if (!injector.key(kPlayerReleasedKey, true) || !injector.key(kPlayerReleasedKey, false))
        return 1;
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

std::wstring ownProgram()
{
    wchar_t path[MAX_PATH * 4] = {};
    GetModuleFileNameW(nullptr, path, DWORD(std::size(path)));
    return path;
}

// What a low-level hook saw injected, as a user's own hook would. The key state is no witness
// under Wine: when the pointer enters one of its windows or the focus reaches one (even a window
// an earlier test closed, whose X events this process handles late), Wine sets every key to
// what the X server holds, and keys sent with SendInput are never down there.
struct InjectedInput {
    InputEventKind kind;
    int vk;
    MouseButton button;
};

// A player started from this program, and the guard it started, watched by a hook.
class Win32InputGuardTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_witness.install([this](const InputEvent& event) {
            if (event.injected)
                m_injected.push_back({event.kind, event.vk, event.button});
        })) << m_witness.failure();
    }

    void TearDown() override
    {
        m_witness.remove();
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

    // Injected events of `kind` seen since the witness was installed, of the key `vk` or, for
    // the mouse, of the middle button.
    int seen(InputEventKind kind, int vk = 0) const
    {
        int count = 0;
        for (const InjectedInput& input : m_injected)
            count +=
                input.kind == kind && (vk ? input.vk == vk : input.button == MouseButton::Middle);
        return count;
    }
    int keySeen(int vk, bool down) const
    {
        return seen(down ? InputEventKind::KeyDown : InputEventKind::KeyUp, vk);
    }
    int middleButtonSeen(bool down) const
    {
        return seen(down ? InputEventKind::MouseDown : InputEventKind::MouseUp);
    }

    bool playerHolds()
    {
        return test::pumpUntil([this] {
            return keySeen(kPlayerHeldKey, true) == 1 && middleButtonSeen(true) == 1 &&
                   keySeen(kPlayerReleasedKey, false) == 1;
        });
    }

    bool playersInputReleased()
    {
        return test::pumpUntil(
            [this] { return keySeen(kPlayerHeldKey, false) == 1 && middleButtonSeen(false) == 1; });
    }

    void listenAfterTheGuard()
    {
        test::pumpUntil([] { return false; }, kQuietAfterGuard);
    }

    Win32InputCapture m_witness;
    std::vector<InjectedInput> m_injected;
    HANDLE m_player = nullptr;
    HANDLE m_guard = nullptr;
};

TEST_F(Win32InputGuardTest, AKilledPlayersHeldInputIsReleasedAndNothingElse)
{
    Win32InputInjector user;
    ASSERT_TRUE(user.key(kUserHeldKey, true));
    ASSERT_NO_FATAL_FAILURE(startPlayer(test::kGuardTestPlayerArgument));
    ASSERT_TRUE(playerHolds());

    ASSERT_TRUE(TerminateProcess(m_player, 1));
    ASSERT_TRUE(guardEnds());
    EXPECT_TRUE(playersInputReleased());
    listenAfterTheGuard();
    EXPECT_EQ(keySeen(kPlayerHeldKey, false), 1);
    EXPECT_EQ(keySeen(kPlayerReleasedKey, false), 1) << "released again by the guard";
    EXPECT_EQ(keySeen(kUserHeldKey, false), 0)
        << "the guard released a key the player never pressed";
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
    ASSERT_TRUE(playerHolds());
    BOOL guardInJob = TRUE;
    EXPECT_TRUE(IsProcessInJob(m_guard, job, &guardInJob));
    EXPECT_FALSE(guardInJob) << GetLastError();

    ASSERT_TRUE(TerminateJobObject(job, 1));
    CloseHandle(job);
    ASSERT_TRUE(guardEnds());
    EXPECT_TRUE(playersInputReleased());
}

TEST_F(Win32InputGuardTest, APlayerThatEndsNormallyEndsItsGuard)
{
    ASSERT_NO_FATAL_FAILURE(startPlayer(test::kGuardTestPlayerExits));
    EXPECT_EQ(WaitForSingleObject(m_player, kGuardEndMs), WAIT_OBJECT_0);
    EXPECT_TRUE(guardEnds());
    // The player released everything itself; the guard, told so, releases nothing again.
    ASSERT_TRUE(playersInputReleased());
    listenAfterTheGuard();
    EXPECT_EQ(keySeen(kPlayerHeldKey, false), 1);
    EXPECT_EQ(middleButtonSeen(false), 1);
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
