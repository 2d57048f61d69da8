#include "platform/win32/Win32SingleInstance.h"
#include "MessagePump.h"
#include "platform/win32/ProcessIdentity.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>

namespace vorlen {
namespace {

std::string uniqueName(const char* base)
{
    return std::string(base) + "-" + std::to_string(GetCurrentProcessId());
}

// A later start is another process: it waits for its answer while the holder's event loop,
// here this thread's, decides.
bool sendBesideTheEventLoop(Win32SingleInstance& later, const std::string& name,
                            const std::string& message)
{
    auto sent = std::async(std::launch::async, [&] { return later.sendToHolder(name, message); });
    test::pumpUntil(
        [&] { return sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    return sent.get();
}

TEST(Win32SingleInstance, ASecondGuardFailsWhileTheFirstHolds)
{
    const std::string name = uniqueName("guard");
    auto first = std::make_unique<Win32SingleInstance>();
    ASSERT_TRUE(first->acquire(name));
    Win32SingleInstance second;
    EXPECT_FALSE(second.acquire(name));
    Win32SingleInstance otherName;
    EXPECT_TRUE(otherName.acquire(uniqueName("other\\guard")));

    first.reset();
    EXPECT_TRUE(second.acquire(name));
}

TEST(Win32SingleInstance, LaterStartsHandTheirMessageToTheHoldersEventLoop)
{
    const std::string name = uniqueName("messages");
    Win32SingleInstance holder;
    ASSERT_TRUE(holder.acquire(name));
    std::vector<std::string> received;
    holder.setMessageHandler([&](const std::string& message) { received.push_back(message); });

    Win32SingleInstance later;
    EXPECT_FALSE(later.acquire(name));
    // A path in the program's own text, bytes past ASCII included; and the empty message of a
    // start without a script.
    const std::string message = "open C:\\脚本\\一.qscr";
    EXPECT_TRUE(sendBesideTheEventLoop(later, name, message));
    EXPECT_TRUE(sendBesideTheEventLoop(later, name, ""));
    EXPECT_TRUE(test::pumpUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received, (std::vector<std::string>{message, ""}));
    EXPECT_FALSE(later.sendToHolder(uniqueName("nobody"), "front"));
}

TEST(Win32SingleInstance, WhatTheHolderCannotTakeIsRefused)
{
    const std::string name = uniqueName("refusals");
    Win32SingleInstance holder;
    ASSERT_TRUE(holder.acquire(name));
    Win32SingleInstance later;
    EXPECT_FALSE(later.sendToHolder(name, "front")) << "taken without a handler";

    int received = 0;
    holder.setMessageHandler([&](const std::string&) { ++received; });
    EXPECT_FALSE(sendBesideTheEventLoop(later, name, std::string(16 * 1024 + 1, 'x')));
    EXPECT_TRUE(sendBesideTheEventLoop(later, name, std::string(16 * 1024, 'x')));
    EXPECT_TRUE(test::pumpUntil([&] { return received == 1; }));
    test::pumpUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(received, 1);
}

TEST(Win32SingleInstance, AStalledStartDoesNotHoldOthersOff)
{
    const std::string name = uniqueName("stalled");
    Win32SingleInstance holder;
    ASSERT_TRUE(holder.acquire(name));
    std::string received;
    holder.setMessageHandler([&](const std::string& message) { received = message; });
    // A client that connects and never writes: the holder drops it after its wait.
    const std::wstring pipe = Win32SingleInstance::pipeName(name);
    HANDLE stalled = CreateFileW(pipe.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(stalled, INVALID_HANDLE_VALUE);

    Win32SingleInstance later;
    EXPECT_TRUE(sendBesideTheEventLoop(later, name, "front"));
    EXPECT_TRUE(test::pumpUntil([&] { return received == "front"; }));
    CloseHandle(stalled);
}

// The window decides before the start is answered: a message it cannot take now fails the
// start and never reaches the handler; one it can take is answered and handed over.
TEST(Win32SingleInstance, AMessageTheWindowCannotTakeFailsTheStart)
{
    const std::string name = uniqueName("check");
    Win32SingleInstance holder;
    ASSERT_TRUE(holder.acquire(name));
    std::vector<std::string> received;
    std::vector<std::string> asked;
    bool canTake = false;
    holder.setHandOverCheck([&](const std::string& message) {
        asked.push_back(message);
        return canTake;
    });
    holder.setMessageHandler([&](const std::string& message) { received.push_back(message); });

    Win32SingleInstance later;
    EXPECT_FALSE(sendBesideTheEventLoop(later, name, "refused"));
    canTake = true;
    EXPECT_TRUE(sendBesideTheEventLoop(later, name, "taken"));
    EXPECT_TRUE(test::pumpUntil([&] { return !received.empty(); }));
    EXPECT_EQ(asked, (std::vector<std::string>{"refused", "taken"}));
    EXPECT_EQ(received, (std::vector<std::string>{"taken"}));
}

TEST(ProcessIdentity, AChildRunsAsItsParentAndNoProcessAsNobody)
{
    const auto self = identityOfProcess(GetCurrentProcessId());
    ASSERT_TRUE(self);
    EXPECT_FALSE(self->user.empty());
    EXPECT_TRUE(runsAsThisUserAndSession(GetCurrentProcessId()));

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    wchar_t command[] = L"cmd.exe /c exit 0";
    ASSERT_TRUE(CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                               nullptr, &startup, &process));
    EXPECT_EQ(identityOfProcess(process.dwProcessId), self);
    TerminateProcess(process.hProcess, 0);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // A process that cannot be opened is never trusted (0 is no process one can open).
    EXPECT_FALSE(identityOfProcess(0));
    EXPECT_FALSE(runsAsThisUserAndSession(0));
}

} // namespace
} // namespace vorlen
