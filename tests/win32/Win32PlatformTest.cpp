/*
 * Checks that the platform loader, left to its default choice, returns the win32 backend with its
 * parts present.
 */
#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vorlen {
namespace {

TEST(Win32Platform, TheLoaderGivesTheWindowsBackendWithEveryCapability)
{
    // An empty value removes the variable from the environment, so a setting inherited from the
    // shell cannot choose the backend.
    _putenv("VORLEN_PLATFORM=");
    const PlatformResult result = loadPlatform();
    ASSERT_NE(result.platform, nullptr) << result.error;
    const Platform& platform = *result.platform;
    EXPECT_EQ(platform.name, "win32");
    EXPECT_NE(platform.clock, nullptr);
    EXPECT_NE(platform.capture, nullptr);
    EXPECT_NE(platform.injector, nullptr);
    EXPECT_NE(platform.hotkeys, nullptr);
    EXPECT_NE(platform.screen, nullptr);
    EXPECT_NE(platform.instance, nullptr);
    EXPECT_EQ(platform.injector->failure(), "");
}

} // namespace
} // namespace vorlen
