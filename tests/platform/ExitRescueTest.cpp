#include "platform/ExitRescue.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

using namespace vorlen;

namespace {

bool fileExists(const std::string& path)
{
    return ::access(path.c_str(), F_OK) == 0;
}

std::string scratchPath(const char* name)
{
    return ::testing::TempDir() + name + std::to_string(::getpid());
}

// What a library's exit() does to the process (Xlib and Qt on a lost X server): while a rescue
// is armed, it runs once and the process ends with its own code, even when the exit comes
// from another thread; once disarmed, exit() is left alone.
TEST(ExitRescueDeathTest, AnExitWhileArmedRunsTheRescueAndEndsWithItsCode)
{
    // Forked, not run again: the child writes the very file this process looks for.
    ::testing::FLAGS_gtest_death_test_style = "fast";
    const std::string kept = scratchPath("exit-rescue-kept");
    std::remove(kept.c_str());
    EXPECT_EXIT(
        {
            ExitRescue rescue([&] {
                if (FILE* file = std::fopen(kept.c_str(), "w"))
                    std::fclose(file);
            });
            std::thread([] { std::exit(0); }).join();
        },
        ::testing::ExitedWithCode(ExitRescue::kExitCode), "");
    EXPECT_TRUE(fileExists(kept)) << "the rescue did not run";
    std::remove(kept.c_str());

    const std::string untouched = scratchPath("exit-rescue-untouched");
    EXPECT_EXIT(
        {
            {
                ExitRescue rescue([&] {
                    if (FILE* file = std::fopen(untouched.c_str(), "w"))
                        std::fclose(file);
                });
            }
            std::exit(7);
        },
        ::testing::ExitedWithCode(7), "");
    EXPECT_FALSE(fileExists(untouched)) << "a disarmed rescue ran";
}

// The thread that lost the X server may hold a lock the rescue needs (the lists, the save):
// the process still ends, with its code, once the rescue's time is up.
TEST(ExitRescueDeathTest, ARescueThatBlocksIsGivenUpAtTheDeadline)
{
    ::testing::FLAGS_gtest_death_test_style = "fast";
    EXPECT_EXIT(
        {
            // A hang shows as a death by this alarm, not as a test that never ends.
            ::alarm(unsigned(ExitRescue::kRescueDeadline.count()) * 6);
            std::mutex lists;
            ExitRescue rescue([&] { std::lock_guard lock(lists); });
            lists.lock();
            std::exit(0);
        },
        ::testing::ExitedWithCode(ExitRescue::kExitCode), "");
}

} // namespace
