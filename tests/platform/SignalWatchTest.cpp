// The signal watch below the Qt layer: what it promises every caller, whichever system it
// runs on here.
#include "platform/SignalWatch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>
#include <vector>

using namespace vorlen;

namespace {

// What the handler saw, filled on the watch's thread.
struct Deliveries {
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<int> signals;
    std::vector<std::thread::id> threads;

    void add(int signal)
    {
        {
            std::lock_guard lock(mutex);
            signals.push_back(signal);
            threads.push_back(std::this_thread::get_id());
        }
        arrived.notify_all();
    }
    bool waitFor(size_t count)
    {
        std::unique_lock lock(mutex);
        return arrived.wait_for(lock, std::chrono::seconds(10),
                                [&] { return signals.size() >= count; });
    }
};

TEST(SignalWatchTest, ASignalReachesTheHandlerOnTheWatchsThreadNotInTheSignalHandler)
{
    Deliveries seen;
    ASSERT_TRUE(startSignalWatch([&](int signal) { seen.add(signal); }, BrokenPipe::Stop));
    ASSERT_EQ(::raise(SIGUSR1), 0);
    ASSERT_TRUE(seen.waitFor(1));
    stopSignalWatch();
    EXPECT_EQ(seen.signals, std::vector<int>{SIGUSR1});
    EXPECT_NE(seen.threads.front(), std::this_thread::get_id());
}

TEST(SignalWatchTest, StoppingHandsOverWhatWasCaughtBeforeAndOnlyOneWatchRunsAtATime)
{
    Deliveries seen;
    ASSERT_TRUE(startSignalWatch([&](int signal) { seen.add(signal); }, BrokenPipe::Ignore));
    EXPECT_FALSE(startSignalWatch([](int) {}, BrokenPipe::Stop));
    // raise() runs the signal handler before it returns, so both are caught before the stop.
    ASSERT_EQ(::raise(SIGUSR2), 0);
    ASSERT_EQ(::raise(SIGTERM), 0);
    stopSignalWatch();
    EXPECT_EQ(seen.signals, (std::vector<int>{SIGUSR2, SIGTERM}));
    // The watch that was refused did not disturb the first; a new one may start now.
    ASSERT_TRUE(startSignalWatch([&](int signal) { seen.add(signal); }, BrokenPipe::Stop));
    stopSignalWatch();
}

} // namespace
