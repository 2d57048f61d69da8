/*
 * Raises real signals in the test process and checks that a SignalWatcher hands them to its
 * callback while the event loop is pumped. The callback appends to a local vector, so a test can
 * tell what arrived before pumping from what arrived after it. A broken pipe is tried in both
 * modes, delivered by default and ignored on request, and the write must fail with EPIPE in
 * either.
 */
#include "app/SignalWatcher.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <unistd.h>
#include <vector>

using namespace vorlen;
using namespace vorlen::test;

namespace {

// Writes into a pipe nobody reads any more; returns the write's errno.
int writeIntoClosedPipe()
{
    int ends[2] = {-1, -1};
    if (::pipe(ends) != 0)
        return -1;
    ::close(ends[0]);
    const char byte = 'x';
    // At SIGPIPE's default action this write would end the test process, so a watcher must have
    // dealt with the signal before the call.
    const ssize_t written = ::write(ends[1], &byte, 1);
    // errno is read before the next close, which may overwrite it.
    const int error = written < 0 ? errno : 0;
    ::close(ends[1]);
    return error;
}

TEST(SignalWatcherTest, EveryEndingSignalReachesTheEventLoopWithItsShellExitCode)
{
    ensureCoreApplication();
    struct Case {
        int signal;
        int exitCode;
    };
    // The exit code is 128 plus the signal number: SIGINT is 2, which gives 130.
    const Case cases[] = {{SIGINT, 130},  {SIGTERM, 143}, {SIGHUP, 129}, {SIGQUIT, 131},
                          {SIGUSR1, 138}, {SIGUSR2, 140}, {SIGALRM, 142}};
    std::vector<int> received;
    SignalWatcher watcher([&](int signal) { received.push_back(signal); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signal);
        received.clear();
        ASSERT_EQ(::raise(c.signal), 0);
        // Delivered through the event loop, never inside the handler.
        EXPECT_TRUE(received.empty());
        ASSERT_TRUE(pumpUntil([&] { return !received.empty(); }));
        EXPECT_EQ(received, std::vector<int>{c.signal});
        EXPECT_EQ(SignalWatcher::exitCodeFor(c.signal), c.exitCode);
    }
}

TEST(SignalWatcherTest, ABrokenPipeStopsACommandAndTheWriteFails)
{
    ensureCoreApplication();
    std::vector<int> received;
    SignalWatcher watcher([&](int signal) { received.push_back(signal); });
    EXPECT_EQ(writeIntoClosedPipe(), EPIPE);
    ASSERT_TRUE(pumpUntil([&] { return !received.empty(); }));
    EXPECT_EQ(received, std::vector<int>{SIGPIPE});
    EXPECT_EQ(SignalWatcher::exitCodeFor(SIGPIPE), 141);
}

TEST(SignalWatcherTest, AWindowIgnoresABrokenPipeAndTheWriteStillFails)
{
    ensureCoreApplication();
    std::vector<int> received;
    {
        SignalWatcher watcher([&](int signal) { received.push_back(signal); }, nullptr,
                              SignalWatcher::BrokenPipe::Ignore);
        EXPECT_EQ(writeIntoClosedPipe(), EPIPE);
        // A signal queued by mistake gets time to arrive; checking at once would miss one still
        // pending.
        pumpFor(std::chrono::milliseconds(100));
        EXPECT_TRUE(received.empty());
    }
    // Once the watcher is gone a broken pipe still only fails the write.
    EXPECT_EQ(writeIntoClosedPipe(), EPIPE);
}

} // namespace
