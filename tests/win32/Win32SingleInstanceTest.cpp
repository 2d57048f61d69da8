#include "platform/win32/Win32SingleInstance.h"
#include "MessagePump.h"
#include "platform/win32/ProcessIdentity.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vorlen {
namespace {

std::string uniqueName(const char* base)
{
    return std::string(base) + "-" + std::to_string(GetCurrentProcessId());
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
    EXPECT_TRUE(later.sendToHolder(name, message));
    EXPECT_TRUE(later.sendToHolder(name, ""));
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
    EXPECT_FALSE(later.sendToHolder(name, std::string(16 * 1024 + 1, 'x')));
    EXPECT_TRUE(later.sendToHolder(name, std::string(16 * 1024, 'x')));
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
    EXPECT_TRUE(later.sendToHolder(name, "front"));
    EXPECT_TRUE(test::pumpUntil([&] { return received == "front"; }));
    CloseHandle(stalled);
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
