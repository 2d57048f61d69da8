// The held-input guard without a display: the records of its channel, the marks in memory
// shared with the guard, the decorator that reports what the player pressed and
// released, and the guard's loop over a real socket, releasing through a fake injector.
#include "platform/GuardedInputInjector.h"
#include "platform/HeldInputGuardState.h"
#include "platform/HeldInputSet.h"
#include "platform/fake/FakeInputInjector.h"
#include "platform/posix/HeldInputChannel.h"
#include "platform/posix/HeldInputGuardLoop.h"
#include "platform/posix/SharedHeldInputSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace vorlen;

namespace {

using Change = HeldInputChange;

std::string describe(const std::vector<Change>& changes)
{
    std::string text;
    for (const Change& c : changes)
        text += std::string(text.empty() ? "" : " ") +
                (c.kind == Change::Kind::Key ? "key" : "button") + std::to_string(c.code) +
                (c.down ? "v" : "^");
    return text;
}

std::string describe(const std::vector<InjectedAction>& actions)
{
    std::string text;
    for (const InjectedAction& a : actions)
        text += (text.empty() ? "" : " ") + vorlen::describe(a);
    return text;
}

TEST(HeldInputRecordTest, EveryChangeSurvivesTheChannel)
{
    const Change changes[] = {
        Change::key(160, true),
        Change::key(160, false),
        Change::key(1, true),
        Change::key(254, false),
        Change::button(MouseButton::Left, true),
        Change::button(MouseButton::Middle, false),
        Change::button(MouseButton::Other, true),
        Change::key(0xffff, true),
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(describe({change}));
        const HeldInputRecord record = encodeHeldInput(change);
        EXPECT_EQ(record.size(), kHeldInputRecordSize);
        EXPECT_EQ(decodeHeldInput(record), change);
    }
}

TEST(HeldInputRecordTest, RecordsNoWriterMakesAreRefused)
{
    struct Case {
        const char* what;
        HeldInputRecord record;
    };
    const Case cases[] = {
        {"no kind", {0, 1, 0, 0, 65, 0, 0, 0}},
        {"unknown kind", {3, 1, 0, 0, 65, 0, 0, 0}},
        {"down flag not 0 or 1", {1, 2, 0, 0, 65, 0, 0, 0}},
        {"padding not zero", {1, 1, 0, 7, 65, 0, 0, 0}},
        {"code far past any key", {1, 1, 0, 0, 0, 0, 1, 0}},
        {"negative code", {1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff}},
        {"button past the last", {2, 1, 0, 0, 4, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(decodeHeldInput(c.record).has_value()) << c.what;
}

TEST(HeldInputSetTest, ReleasesOnlyWhatIsStillPressedKeysFirst)
{
    struct Case {
        const char* what;
        std::vector<Change> changes;
        std::string releases;
    };
    const Case cases[] = {
        {"nothing pressed", {}, ""},
        {"pressed and released", {Change::key(160, true), Change::key(160, false)}, ""},
        {"a release of what was never pressed (the user's own key)",
         {Change::key(162, false), Change::button(MouseButton::Right, false)},
         ""},
        {"held key and button, buttons after keys",
         {Change::button(MouseButton::Left, true), Change::key(160, true)},
         "key160^ button0^"},
        {"pressed twice, released once",
         {Change::key(65, true), Change::key(65, true), Change::key(65, false)},
         ""},
        {"one of two released",
         {Change::key(160, true), Change::key(65, true), Change::key(160, false),
          Change::button(MouseButton::Middle, true), Change::button(MouseButton::Left, true),
          Change::button(MouseButton::Middle, false)},
         "key65^ button0^"},
    };
    for (const Case& c : cases) {
        HeldInputSet held;
        for (const Change& change : c.changes)
            held.apply(change);
        EXPECT_EQ(describe(held.releases()), c.releases) << c.what;
        EXPECT_EQ(held.empty(), c.releases.empty()) << c.what;
    }
}

TEST(HeldInputGuardStateTest, RecordsSplitAnywhereAreJoinedAndForeignOnesSkipped)
{
    std::vector<unsigned char> bytes;
    for (const Change& change : {Change::key(160, true), Change::button(MouseButton::Right, true),
                                 Change::key(65, true), Change::key(65, false)}) {
        const HeldInputRecord record = encodeHeldInput(change);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    const HeldInputRecord foreign = {3, 1, 0, 0, 66, 0, 0, 0};
    bytes.insert(bytes.begin() + kHeldInputRecordSize, foreign.begin(), foreign.end());
    for (std::size_t piece : {std::size_t(1), std::size_t(3), kHeldInputRecordSize, bytes.size()}) {
        SCOPED_TRACE(piece);
        HeldInputGuardState state;
        for (std::size_t at = 0; at < bytes.size(); at += piece)
            state.feed(bytes.data() + at, std::min(piece, bytes.size() - at));
        FakeInputInjector releaser;
        EXPECT_EQ(state.releaseAll(releaser), 2);
        EXPECT_EQ(describe(releaser.actions()), "key 160 up right up");
    }
}

// Remembers each change with how many injections had been made when it was reported.
class RecordingGuard final : public HeldInputGuard {
public:
    explicit RecordingGuard(const FakeInputInjector& injected, std::vector<Change>& changes,
                            std::vector<std::size_t>& injectedBefore)
        : m_injected(injected), m_changes(changes), m_injectedBefore(injectedBefore)
    {
    }
    void report(const Change& change) override
    {
        m_changes.push_back(change);
        m_injectedBefore.push_back(m_injected.actions().size());
    }

private:
    const FakeInputInjector& m_injected;
    std::vector<Change>& m_changes;
    std::vector<std::size_t>& m_injectedBefore;
};

class GuardedInputInjectorTest : public ::testing::Test {
protected:
    GuardedInputInjectorTest()
    {
        auto fake = std::make_unique<FakeInputInjector>();
        inner = fake.get();
        injector = std::make_unique<GuardedInputInjector>(
            std::move(fake), std::make_unique<RecordingGuard>(*inner, reported, injectedBefore));
    }

    FakeInputInjector* inner = nullptr;
    std::vector<Change> reported;
    std::vector<std::size_t> injectedBefore;
    std::unique_ptr<GuardedInputInjector> injector;
};

TEST_F(GuardedInputInjectorTest, ReportsEachPressAndReleaseAfterItWasInjected)
{
    injector->moveCursor(10, 20);
    injector->mouseButton(MouseButton::Left, true);
    EXPECT_TRUE(injector->key(160, true));
    EXPECT_TRUE(injector->key(160, false));
    injector->moveCursor(30, 40);
    injector->mouseButton(MouseButton::Left, false);
    EXPECT_EQ(injector->cursorPos().x, 30);

    EXPECT_EQ(describe(inner->actions()),
              describe(std::vector<InjectedAction>{
                  {InjectedAction::Kind::Move, 10, 20},
                  {InjectedAction::Kind::Button, 0, 0, MouseButton::Left, 0, true},
                  {InjectedAction::Kind::Key, 0, 0, MouseButton::Left, 160, true},
                  {InjectedAction::Kind::Key, 0, 0, MouseButton::Left, 160, false},
                  {InjectedAction::Kind::Move, 30, 40},
                  {InjectedAction::Kind::Button, 0, 0, MouseButton::Left, 0, false},
              }));
    // Moves and cursor reads hold nothing and are not reported.
    EXPECT_EQ(describe(reported), "button0v key160v key160^ button0^");
    EXPECT_EQ(injectedBefore, (std::vector<std::size_t>{2, 3, 4, 6}));
}

TEST_F(GuardedInputInjectorTest, AKeyThisKeyboardLacksIsNeitherInjectedNorReported)
{
    inner->setUnmappedKeys({65});
    EXPECT_FALSE(injector->key(65, true));
    EXPECT_TRUE(injector->key(66, true));
    EXPECT_EQ(describe(reported), "key66v");
}

// The guard's loop reading a real socket whose writing end the "player" closes.
class HeldInputGuardLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    }
    void TearDown() override
    {
        closePlayer();
        ::close(ends[1]);
    }
    void send(const std::vector<unsigned char>& bytes)
    {
        ASSERT_EQ(::write(ends[0], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    void send(const Change& change)
    {
        const HeldInputRecord record = encodeHeldInput(change);
        send(std::vector<unsigned char>(record.begin(), record.end()));
    }
    void closePlayer()
    {
        if (ends[0] >= 0)
            ::close(ends[0]);
        ends[0] = -1;
    }
    int run(
        int serverFd = -1, std::function<bool()> serverAlive = [] { return true; })
    {
        return runHeldInputGuardLoop(ends[1], nullptr, releaser, serverFd, serverAlive);
    }

    int ends[2] = {-1, -1};
    FakeInputInjector releaser;
};

TEST_F(HeldInputGuardLoopTest, WhenThePlayerEndsWhatItStillHeldIsReleased)
{
    send(Change::key(160, true));
    send(Change::button(MouseButton::Left, true));
    send(Change::key(65, true));
    send(Change::key(65, false));
    // A record split over two writes is still one record.
    const HeldInputRecord right = encodeHeldInput(Change::button(MouseButton::Right, true));
    send({right.begin(), right.begin() + 3});
    send({right.begin() + 3, right.end()});
    send({9, 9, 9, 9, 9, 9, 9, 9}); // not a record of ours: ignored, the next one still counts
    send(Change::key(162, false));  // a key the player never pressed stays untouched
    closePlayer();

    EXPECT_EQ(run(), 3);
    EXPECT_EQ(describe(releaser.actions()),
              describe(std::vector<InjectedAction>{
                  {InjectedAction::Kind::Key, 0, 0, MouseButton::Left, 160, false},
                  {InjectedAction::Kind::Button, 0, 0, MouseButton::Left, 0, false},
                  {InjectedAction::Kind::Button, 0, 0, MouseButton::Right, 0, false},
              }));
}

TEST_F(HeldInputGuardLoopTest, APlayerThatReleasedEverythingLeavesNothingToDo)
{
    send(Change::key(160, true));
    send(Change::button(MouseButton::Middle, true));
    send(Change::button(MouseButton::Middle, false));
    send(Change::key(160, false));
    closePlayer();
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(releaser.actions().empty());
}

TEST_F(HeldInputGuardLoopTest, AGoneServerEndsTheGuardWithoutReleasing)
{
    send(Change::key(160, true));
    int server[2] = {-1, -1};
    ASSERT_EQ(::pipe(server), 0);
    ::close(server[1]); // the server's connection closed: readable at end of file
    bool asked = false;
    EXPECT_EQ(run(server[0],
                  [&] {
                      asked = true;
                      return false;
                  }),
              0);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(releaser.actions().empty());
    ::close(server[0]);
}

TEST(HeldInputChannelTest, WhatThePlayerSentIsReleasedByTheGuardOnceTheChannelCloses)
{
    int ends[2] = {-1, -1};
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    {
        HeldInputChannel channel(ends[0]);
        channel.report(Change::key(160, true));
        channel.report(Change::button(MouseButton::Left, true));
        channel.report(Change::key(160, false));
        EXPECT_FALSE(channel.broken());
    }
    FakeInputInjector releaser;
    EXPECT_EQ(runHeldInputGuardLoop(ends[1], nullptr, releaser, -1, [] { return true; }), 1);
    EXPECT_EQ(describe(releaser.actions()),
              describe(std::vector<InjectedAction>{
                  {InjectedAction::Kind::Button, 0, 0, MouseButton::Left, 0, false}}));
    ::close(ends[1]);
}

TEST(HeldInputChannelTest, AGuardThatIsGoneOrStuckNeitherKillsNorStallsThePlayer)
{
    struct Case {
        const char* what;
        bool guardGone;
    };
    for (const Case c : {Case{"gone", true}, Case{"never reads", false}}) {
        int ends[2] = {-1, -1};
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        if (c.guardGone)
            ::close(ends[1]);
        HeldInputChannel channel(ends[0]);
        // With SIGPIPE at its default a send to a closed socket would end this test program.
        for (int i = 0; i < 1'000'000 && !channel.broken(); ++i)
            channel.report(Change::key(65, i % 2 == 0));
        EXPECT_TRUE(channel.broken()) << c.what;
        if (!c.guardGone)
            ::close(ends[1]);
    }
}

// The guard reads while the player sends: lone records at a replay's pace, then a burst far
// beyond what the socket holds, which it must drain in time for no send to give up.
TEST(HeldInputChannelTest, ARunningGuardKeepsUpWithLoneRecordsAndLongBursts)
{
    int ends[2] = {-1, -1};
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    FakeInputInjector releaser;
    int released = -1;
    std::thread guard([&] {
        released = runHeldInputGuardLoop(ends[1], nullptr, releaser, -1, [] { return true; });
    });
    {
        HeldInputChannel channel(ends[0]);
        for (int i = 0; i < 20; ++i) {
            channel.report(Change::key(65, i % 2 == 0));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        for (int i = 0; i < 5000; ++i)
            channel.report(Change::button(MouseButton::Left, i % 2 == 0));
        channel.report(Change::key(160, true));
        EXPECT_FALSE(channel.broken());
    }
    guard.join();
    ::close(ends[1]);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(describe(releaser.actions()),
              describe(std::vector<InjectedAction>{
                  {InjectedAction::Kind::Key, 0, 0, MouseButton::Left, 160, false}}));
}

// Whether the player sends records or only asks after each change (when it keeps its marks in
// shared memory), a guard that is gone is noticed, and said, once; a live one is not.
TEST(HeldInputChannelTest, AnUnreachableGuardIsReportedOnce)
{
    struct Case {
        const char* what;
        bool sends;
        bool guardGone;
    };
    for (const Case c : {Case{"sends, gone", true, true}, Case{"asks, gone", false, true},
                         Case{"asks, alive", false, false}}) {
        int ends[2] = {-1, -1};
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        if (c.guardGone)
            ::close(ends[1]);
        int reports = 0;
        HeldInputChannel channel(ends[0], [&] { ++reports; });
        for (int i = 0; i < 4; ++i) {
            if (c.sends)
                channel.report(Change::key(65, i % 2 == 0));
            else
                channel.checkReachable();
        }
        EXPECT_EQ(channel.broken(), c.guardGone) << c.what;
        EXPECT_EQ(reports, c.guardGone ? 1 : 0) << c.what;
        if (!c.guardGone)
            ::close(ends[1]);
    }
}

// The marks are made in the player and read in the guard, two processes: what a forked
// player marked before it was killed is what the other side finds held, both through the
// mapping a forked guard inherits and through the descriptor a started guard is given. Codes
// no writer of ours makes are not marked.
TEST(SharedHeldInputSetTest, WhatAKilledPlayerMarkedIsSeenHeldByTheOtherProcess)
{
    auto shared = SharedHeldInputSet::create();
    ASSERT_TRUE(shared);
    auto startedGuardView = SharedHeldInputSet::adopt(::dup(shared->descriptor()));
    ASSERT_TRUE(startedGuardView);
    const pid_t player = ::fork();
    ASSERT_GE(player, 0);
    if (player == 0) {
        shared->apply(Change::key(160, true));
        shared->apply(Change::button(MouseButton::Right, true));
        shared->apply(Change::key(65, true));
        shared->apply(Change::key(65, false));
        shared->apply(Change::key(0xffff, true));
        shared->apply(Change::key(0x10000, true));
        shared->apply(Change::key(-1, true));
        shared->apply({Change::Kind::Button, 4, true});
        ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(player, &status, 0), player);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(describe(shared->held().releases()), "key160^ key65535^ button1^");
    EXPECT_EQ(describe(startedGuardView->held().releases()), "key160^ key65535^ button1^");
}

// A started guard maps only what a player made: a stray or foreign descriptor would otherwise
// be read past its end (a fault that kills the guard) or be taken for marks.
TEST(SharedHeldInputSetTest, AGuardAdoptsOnlyAPlayersMarks)
{
    int pipeEnds[2] = {-1, -1};
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ::close(pipeEnds[1]);
    const int shortFile = ::memfd_create("short", 0);
    ASSERT_GE(shortFile, 0);
    ASSERT_EQ(::ftruncate(shortFile, 4096), 0);
    const struct {
        const char* what;
        int descriptor;
    } cases[] = {{"none", -1}, {"a pipe", pipeEnds[0]}, {"a shorter file", shortFile}};
    for (const auto& c : cases) {
        EXPECT_FALSE(SharedHeldInputSet::adopt(c.descriptor)) << c.what;
        // Refused descriptors are closed, as adopted ones are once the set ends.
        if (c.descriptor >= 0)
            EXPECT_NE(::fcntl(c.descriptor, F_GETFD), 0) << c.what;
    }
}

// The guard's loop with the player's marks in shared memory and nothing sent: when the
// player's end closes, it releases what the marks say is still held, and after a player that
// released everything, nothing.
TEST(SharedHeldInputSetTest, TheGuardReleasesWhatThePlayerStillMarkedWhenItsEndCloses)
{
    struct Case {
        const char* what;
        std::vector<Change> changes;
        std::string released;
    };
    const std::vector<Case> cases = {
        {"ended holding",
         {Change::key(160, true), Change::button(MouseButton::Left, true), Change::key(65, true),
          Change::key(65, false)},
         "key 160 up left up"},
        {"ended clean",
         {Change::key(160, true), Change::button(MouseButton::Left, true),
          Change::button(MouseButton::Left, false), Change::key(160, false)},
         ""},
    };
    for (const Case& c : cases) {
        auto shared = SharedHeldInputSet::create();
        ASSERT_TRUE(shared);
        int ends[2] = {-1, -1};
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        FakeInputInjector releaser;
        std::thread guard([&] {
            runHeldInputGuardLoop(ends[1], shared.get(), releaser, -1, [] { return true; });
        });
        for (const Change& change : c.changes)
            shared->apply(change);
        ::close(ends[0]);
        guard.join();
        ::close(ends[1]);
        EXPECT_EQ(describe(releaser.actions()), c.released) << c.what;
    }
}

} // namespace
