/*
 * Starts, stops and joins the threads of a run. Workers share a session whose token carries the
 * stop request; once stop() has raised it, launch() refuses new threads until open() puts a fresh
 * session in place. Each worker also has its own done flag, which tells finished threads from
 * running ones without joining them.
 */
#include "RunWorkers.h"
#include "platform/ThreadScheduling.h"

#include <algorithm>
#include <system_error>

namespace vorlen {

RunWorkers::RunWorkers() : m_session(std::make_shared<Session>()) {}

RunWorkers::~RunWorkers()
{
    stop();
}

void RunWorkers::setStopListener(std::function<void()> listener)
{
    std::lock_guard lock(m_mutex);
    m_stopListener = std::move(listener);
}

bool RunWorkers::stop()
{
    std::lock_guard stopLock(m_stopMutex);
    std::vector<Worker> workers;
    std::function<void()> listener;
    {
        std::lock_guard lock(m_mutex);
        m_session->token.requestStop();
        // Taken out under the lock but joined after it is released, so a worker that needs m_mutex
        // meanwhile can still finish.
        workers.swap(m_workers);
        listener = m_stopListener;
    }
    // Has to come after the stop request and before the joins: a worker asleep in a wait must wake
    // and see the request before it can be joined.
    if (listener)
        listener();
    bool anyRunning = false;
    for (Worker& worker : workers) {
        // Read before the join, since afterwards the flag would be raised in any case.
        anyRunning = anyRunning || !worker.done->load();
        if (worker.thread.get_id() == std::this_thread::get_id()) {
            // A worker ending its own run cannot wait for itself; it returns right after.
            worker.thread.detach();
            continue;
        }
        worker.thread.join();
    }
    return anyRunning;
}

void RunWorkers::open()
{
    std::lock_guard lock(m_mutex);
    // The old token stays raised and is replaced, not cleared, so a worker detached by stop()
    // still sees its request.
    if (m_session->token.stopRequested())
        m_session = std::make_shared<Session>();
}

bool RunWorkers::launch(Work work, std::string* failure)
{
    std::lock_guard lock(m_mutex);
    if (m_session->token.stopRequested())
        return false;
    reapFinishedLocked();
    auto done = std::make_shared<std::atomic<bool>>(false);
    // The thread holds its own references to session and flag, which therefore outlive a detach or
    // a change of session.
    std::shared_ptr<Session> session = m_session;
    std::thread thread;
    try {
        thread = std::thread([session, done, work = std::move(work)] {
            scheduleForThroughput();
            work(session->token);
            done->store(true);
        });
    } catch (const std::system_error& error) {
        // Out of threads or memory: the caller reports it; nothing may escape to the event loop.
        if (failure)
            *failure = error.what();
        return false;
    }
    m_workers.push_back({std::move(thread), std::move(done)});
    return true;
}

bool RunWorkers::busy() const
{
    std::lock_guard lock(m_mutex);
    return std::any_of(m_workers.begin(), m_workers.end(),
                       [](const Worker& worker) { return !worker.done->load(); });
}

void RunWorkers::reapFinishedLocked()
{
    // Moves finished workers to the back, where joining them is brief. They must be joined before
    // the erase, because destroying a joinable std::thread terminates the program.
    auto finished = std::partition(m_workers.begin(), m_workers.end(),
                                   [](const Worker& worker) { return !worker.done->load(); });
    for (auto it = finished; it != m_workers.end(); ++it)
        it->thread.join();
    m_workers.erase(finished, m_workers.end());
}

} // namespace vorlen
