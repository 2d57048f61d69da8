#include "PolicyTestSupport.h"

using namespace vorlen;
using namespace vorlen::test;

namespace {

using namespace std::chrono_literals;

struct ReachedCase {
    std::string policy;
    Side side;
    int32_t position;
};

// Test names show the case, not its bytes.
void PrintTo(const ReachedCase& c, std::ostream* os)
{
    *os << c.policy;
}

class SyncWaitReached : public PolicyFixture, public ::testing::WithParamInterface<ReachedCase> {};

// The condition is tested before any wait: nothing is waited for at all.
TEST_P(SyncWaitReached, APositionAlreadyReachedDoesNotWait)
{
    PlaybackRun& run = playback->mainRun();
    run.setPlayPosition(GetParam().side, GetParam().position);
    WaitThread wait([&](const StopToken& stop) {
        evaluator->syncWait(run, Side::Keyboard, GetParam().policy, stop);
    });
    EXPECT_TRUE(eventually([&] { return wait.finished(); }, 5s));
    EXPECT_EQ(polls.polls(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sync, SyncWaitReached,
                         ::testing::Values(ReachedCase{"waiting-mouse12", Side::Mouse, 12},
                                           ReachedCase{"waiting-mouse12", Side::Mouse, 40},
                                           ReachedCase{"waiting-keyboard3", Side::Keyboard, 3},
                                           ReachedCase{"waiting-mouse", Side::Mouse, 0},
                                           ReachedCase{"waiting-keyboard", Side::Keyboard, 0}));

TEST_F(PolicyFixture, SyncWaitEndsWhenTheWatchedPlayerOfItsOwnRunReachesTheRow)
{
    struct Case {
        const char* policy;
        Side watched;
        bool timeoutRun;
    };
    for (const Case& c : {Case{"waiting-mouse12", Side::Mouse, false},
                          Case{"waiting-keyboard3", Side::Keyboard, false},
                          Case{"waiting-mouse12", Side::Mouse, true}}) {
        SCOPED_TRACE(c.policy + std::string(c.timeoutRun ? " in TimeoutRun" : " in MainRun"));
        const int32_t item = c.watched == Side::Mouse ? 12 : 3;
        PlaybackRun& run = c.timeoutRun ? playback->timeoutRun() : playback->mainRun();
        PlaybackRun& other = c.timeoutRun ? playback->mainRun() : playback->timeoutRun();
        for (PlaybackRun* each : {&run, &other})
            for (Side side : {Side::Mouse, Side::Keyboard})
                each->setPlayPosition(side, 0);
        WaitThread wait([&](const StopToken& stop) {
            evaluator->syncWait(run, Side::Keyboard, c.policy, stop);
        });
        // Neither the other list nor the other run's players end it.
        run.setPlayPosition(otherSide(c.watched), item + 5);
        other.setPlayPosition(c.watched, item + 5);
        run.setPlayPosition(c.watched, item - 1);
        std::this_thread::sleep_for(150ms);
        EXPECT_FALSE(wait.finished());
        run.setPlayPosition(c.watched, item);
        EXPECT_TRUE(eventually([&] { return wait.finished(); }, 5s));
    }
}

// With the real 100 ms waits: every kind of wait, each on a worker of its own, ends as soon as
// its stop is requested (as interruptDemo requests it), not at its next poll or never.
TEST_F(PolicyFixture, AStopEndsEveryKindOfWaitAtOnce)
{
    const std::string script = writeScript("timeout.qscr", "mouse:,keyboard:");
    PolicyEvaluator realTime(state, automation, search, files, *playback);
    playback->mainRun().setActive(true);
    showPicture();
    const std::string absent = pathOf("other.bmp");
    std::mt19937 random(5);
    ASSERT_TRUE(writeFileAtomically(absent, bmp24(randomPicture(16, 12, 10, random))));

    struct Wait {
        const char* name;
        std::function<void(const StopToken&)> run;
    };
    PlaybackRun& mainRun = playback->mainRun();
    PlaybackRun& timeoutRun = playback->timeoutRun();
    const std::vector<Wait> waits = {
        {"MainRun L on an absent picture",
         [&](const StopToken& stop) {
             realTime.pictureWait(mainRun, Side::Mouse,
                                  picturePolicy("", absent, "1", "", "L", "90"), stop);
         }},
        {"MainRun L with timeout handling at every poll",
         [&](const StopToken& stop) {
             realTime.pictureWait(mainRun, Side::Keyboard,
                                  picturePolicy(script, absent, "2", "0", "L", "90"), stop);
         }},
        {"TimeoutRun mouse D on a shown picture",
         [&](const StopToken& stop) {
             realTime.pictureWait(timeoutRun, Side::Mouse,
                                  picturePolicy("", picturePath, "1", "", "D", "90"), stop);
         }},
        {"TimeoutRun keyboard L through PictureSearch",
         [&](const StopToken& stop) {
             realTime.pictureWait(timeoutRun, Side::Keyboard,
                                  picturePolicy("", absent, "1", "", "L", "90"), stop);
         }},
        {"sync wait on a row never reached",
         [&](const StopToken& stop) {
             realTime.syncWait(mainRun, Side::Keyboard, "waiting-keyboard1000", stop);
         }},
    };
    std::vector<std::unique_ptr<WaitThread>> threads;
    for (const Wait& wait : waits)
        threads.push_back(std::make_unique<WaitThread>(wait.run));
    std::this_thread::sleep_for(350ms);
    for (size_t i = 0; i < waits.size(); ++i)
        EXPECT_FALSE(threads[i]->finished()) << waits[i].name;
    EXPECT_GE(timeoutLogLines(), 1) << "the handling wait was handling its timeout";

    for (size_t i = 0; i < waits.size(); ++i)
        EXPECT_LT(threads[i]->stop(), 1000ms) << waits[i].name;
}

} // namespace
