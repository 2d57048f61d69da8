/*
 * Starts and interrupts playback 500 times over random rows, with worker threads and DelayWaiter
 * at work and a fake injector that records the input. After each interrupt it checks that no key
 * or button stays held, that the workers of both runs have stopped and that nothing more is
 * injected later. The generator has a fixed seed, so rows and choices repeat from one test run to
 * the next while thread timing still differs.
 */
#include "PlaybackTestSupport.h"
#include "platform/MonotonicClock.h"
#include "playback/DelayWaiter.h"

#include <random>

using namespace vorlen;
using namespace vorlen::test;

namespace {

// Picture rows of the main run start the timeout run and wait a little, so interrupts also meet a
// second run being started from a worker thread.
struct StartingTimeoutRun : PolicyWaiter {
    Playback* playback = nullptr;
    void pictureWait(PlaybackRun& run, Side, const std::string&, const StopToken& stop) override
    {
        // Only the main run restarts the timeout run; without this check a picture wait in the
        // timeout run would stop and start the run it belongs to.
        if (run.isMain()) {
            playback->stopTimeoutRun();
            playback->startTimeoutRun();
        }
        stop.waitFor(std::chrono::milliseconds(3));
    }
    void syncWait(PlaybackRun&, Side, const std::string&, const StopToken& stop) override
    {
        stop.waitFor(std::chrono::milliseconds(2));
    }
};

void fillRandomRows(AppState& state, std::mt19937& random)
{
    std::uniform_int_distribution<int> duration(0, 20);
    std::uniform_int_distribution<int> pick(0, 9);
    const char* buttons[] = {"鼠标左键按下", "鼠标右键按下", "鼠标中键按下 ", "鼠标左键放开"};
    for (EventTable* list : {&state.mouseList, &state.policyMouseList}) {
        for (int i = 0; i < 12; ++i) {
            // Kind 0 gives a picture row in the main mouse list but a button row in the policy
            // list, 1 gives a track, and the rest pick a button by remainder: 6 takes buttons[2]
            // and 9 takes buttons[1].
            const int kind = pick(random);
            const std::string ms = std::to_string(duration(random));
            if (kind == 0 && list == &state.mouseList)
                addMouseRow(*list, "PS/p", "鼠标静止", "1", "1", "", "p");
            else if (kind == 1)
                addMouseRow(*list, ms, "鼠标移动轨迹", "512_1,512_2,512_3", "512_4,512_5,512_6");
            else
                addMouseRow(*list, ms, buttons[kind % 4], std::to_string(i), "7");
        }
    }
    // Eight rows press and four release, so a list played to its end leaves keys down for the
    // interrupt to release: 65, 67 and 69 are each pressed again after their last release, or
    // never released.
    for (EventTable* list : {&state.keyboardList, &state.policyKeyboardList})
        for (int i = 0; i < 12; ++i)
            addKeyRow(*list, pick(random) == 0 ? "MK/s" : std::to_string(duration(random)),
                      i % 3 == 2 ? "2" : "1", std::to_string(65 + i % 5), std::to_string(i / 2),
                      "waiting-mouse1");
}

TEST(InterruptStress, FiveHundredRandomStartsAndInterruptsLeaveNothingHeldOrRunning)
{
    MonotonicClock clock;
    SettingsStore settings(std::filesystem::temp_directory_path().string());
    AppState state(clock, settings);
    FakeInputInjector injector;
    DelayWaiter waiter;
    Playback playback(state, injector, waiter);
    StartingTimeoutRun policies;
    policies.playback = &playback;
    playback.setPolicyWaiter(policies);

    std::mt19937 random(20170708);
    fillRandomRows(state, random);
    std::uniform_int_distribution<int> gapUs(0, 30000);
    std::uniform_int_distribution<int> choice(0, 5);
    for (int cycle = 0; cycle < 500; ++cycle) {
        state.menu.mouseKeyboardSync = choice(random) == 0;
        state.delayMode = static_cast<DelayMode>(choice(random) % 2);
        switch (choice(random)) {
        case 0:
            playback.toggleFromButton(false);
            break;
        case 1:
            playback.toggleFromButton(true);
            break;
        case 2:
            playback.toggleFromHotkey(true);
            break;
        default:
            playback.toggleFromHotkey(false);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(gapUs(random)));
        playback.interruptDemo(false);

        // The snapshot is taken once the interrupt has returned; the pause of up to 3 ms below
        // gives a late worker time to add to it.
        const auto actions = injector.actions();
        ASSERT_TRUE(heldAfter(actions).empty()) << "cycle " << cycle;
        ASSERT_FALSE(state.playbackActive.load());
        ASSERT_FALSE(playback.mainRun().workers().busy());
        ASSERT_FALSE(playback.timeoutRun().workers().busy());
        std::this_thread::sleep_for(std::chrono::microseconds(gapUs(random) / 10));
        ASSERT_EQ(injector.actions().size(), actions.size())
            << "injected after the interrupt, cycle " << cycle;
        injector.clear();
    }
}

} // namespace
