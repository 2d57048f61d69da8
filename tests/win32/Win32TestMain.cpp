#include "GuardTestPlayer.h"
#include "platform/win32/Win32InputGuardProcess.h"

#include <gtest/gtest.h>

// The program is also the guard that makeWin32Platform starts, and the player the guard tests
// kill, as vorlen.exe is both player and guard.
int main(int argc, char** argv)
{
    if (const auto guard = vorlen::runWin32InputGuardIfAsked(argc, argv))
        return *guard;
    if (const auto player = vorlen::test::runGuardTestPlayerIfAsked(argc, argv))
        return *player;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
