#pragma once
#include "app/StopToken.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vorlen {

// The worker threads of one run and the stop request they share. Workers are grouped in
// sessions: stop() ends the current session (every wait of its workers wakes at once) and
// joins its threads, so that once it has returned none of them acts any more; open() starts a
// fresh session for the next start.
class RunWorkers {
public:
    using Work = std::function<void(const StopToken& stop)>;

    RunWorkers();
    ~RunWorkers();
    RunWorkers(const RunWorkers&) = delete;
    RunWorkers& operator=(const RunWorkers&) = delete;

    // Called right after a stop request, to wake waits that do not wait on the token itself.
    void setStopListener(std::function<void()> listener);

    // Requests the stop of the current session and joins its workers. Returns true when at
    // least one of them was still running. Safe from any thread except the run's own workers.
    bool stop();
    // Starts a new session if the current one has been stopped.
    void open();
    // Runs `work` on a new thread of the current session, a batch thread (every worker sends
    // input: `scheduleForThroughput`); false (nothing started) when the session has been
    // stopped and not opened again, or when the system gives no thread (then `failure`, when
    // given, says why).
    bool launch(Work work, std::string* failure = nullptr);
    // True while a worker of the current session has not finished.
    bool busy() const;

private:
    struct Session {
        StopToken token;
    };
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    void reapFinishedLocked();

    std::mutex m_stopMutex; // serialises stop() calls, so a second stopper also waits for the joins
    mutable std::mutex m_mutex;
    std::shared_ptr<Session> m_session;
    std::vector<Worker> m_workers;
    std::function<void()> m_stopListener;
};

} // namespace vorlen
