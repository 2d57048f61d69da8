#include "platform/win32/Win32SingleInstance.h"
#include "MessagePump.h"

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

TEST(Win32SingleInstance, LaterStartsHandTheirMessageToTheHolder)
{
    const std::string name = uniqueName("messages");
    Win32SingleInstance holder;
    ASSERT_TRUE(holder.acquire(name));
    std::string received;
    holder.setMessageHandler([&](const std::string& message) { received = message; });

    Win32SingleInstance later;
    EXPECT_FALSE(later.acquire(name));
    // A message with a path in the program's own text, bytes past ASCII included.
    const std::string message = "open C:\\脚本\\一.qscr";
    EXPECT_TRUE(later.sendToHolder(name, message));
    EXPECT_EQ(received, message);
    EXPECT_FALSE(later.sendToHolder(uniqueName("nobody"), "front"));
}

} // namespace
} // namespace vorlen
