/*
 * Checks that a guard has one holder per desktop and becomes free when that holder is destroyed,
 * with several objects in one process competing for it.
 */
#include "platform/x11/UnixSingleInstance.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

using namespace vorlen;

namespace {

// A name of this test process alone, so parallel test runs never meet.
std::string uniqueGuard()
{
    return "test-guard-" + std::to_string(getpid());
}

TEST(UnixSingleInstance, OneHolderPerUserAndDesktopUntilItEnds)
{
    const std::string guard = uniqueGuard();
    // Held by pointer so that reset() can end this holder while the other two live on.
    auto first = std::make_unique<UnixSingleInstance>(":7");
    UnixSingleInstance sameDesktop(":7");
    UnixSingleInstance otherDesktop(":8");
    ASSERT_TRUE(first->acquire(guard));
    EXPECT_TRUE(first->acquire(guard)) << "the holder asking again still holds it";
    EXPECT_FALSE(sameDesktop.acquire(guard));
    EXPECT_TRUE(otherDesktop.acquire(guard));
    first.reset();
    EXPECT_TRUE(sameDesktop.acquire(guard)) << "the guard is free once its holder is gone";
}

} // namespace
