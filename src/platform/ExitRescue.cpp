#include "ExitRescue.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace vorlen {

namespace {

// The exit hook is a plain C callback without context: the armed rescue is the one piece of
// process-wide state it can reach.
std::mutex g_mutex;
std::function<void()> g_rescue;
std::atomic<bool> g_hookRegistered{false};

extern "C" void rescueOnExit()
{
    ExitRescue::runArmed();
}

} // namespace

ExitRescue::ExitRescue(std::function<void()> rescue)
{
    std::lock_guard lock(g_mutex);
    g_rescue = std::move(rescue);
    if (!g_hookRegistered.exchange(true))
        std::atexit(rescueOnExit);
}

ExitRescue::~ExitRescue()
{
    std::lock_guard lock(g_mutex);
    g_rescue = nullptr;
}

void ExitRescue::runArmed()
{
    // Held to the end: a second thread exiting meanwhile waits here until the _Exit below.
    g_mutex.lock();
    if (!g_rescue) {
        g_mutex.unlock();
        return;
    }
    const std::function<void()> rescue = std::move(g_rescue);
    g_rescue = nullptr;
    // On a thread of its own: on the event loop's thread a long save would let events through,
    // and the loop of a lost connection would only end the process again from inside this.
    // Waited for only until the deadline: the rescue may block on a lock this thread holds.
    auto finished = std::make_shared<std::promise<void>>();
    std::future<void> done = finished->get_future();
    try {
        std::thread([rescue, finished] {
            rescue();
            finished->set_value();
        }).detach();
        done.wait_for(kRescueDeadline);
    } catch (const std::system_error&) {
        rescue();
    }
    std::fflush(nullptr);
    std::_Exit(kExitCode);
}

} // namespace vorlen
