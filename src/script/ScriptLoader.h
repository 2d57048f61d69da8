#pragma once
#include "ScriptText.h"
#include "app/StopToken.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace vorlen {

class EventTable;

// Which lists of a load have received every row (for the policy lists:
// ScriptFiles::policyLoadDone).
struct LoadDone {
    std::atomic<bool> mouse{false};
    std::atomic<bool> keyboard{false};
};

// Owns the two loader threads that fill one pair of lists from a script. A new load stops and
// joins the loaders of the previous one before it empties the lists, so rows of two files
// never mix. Any thread may call it except its own loaders; the destructor stops the loaders.
class ScriptLoader {
public:
    // Called from the loader threads after each row with (rows loaded, rows of the load), and
    // once with (0, 0) when the last loader of a load has finished or been stopped.
    using Progress = std::function<void(long long done, long long total)>;

    ScriptLoader(EventTable& mouseList, EventTable& keyboardList, Progress progress = {});
    ~ScriptLoader();
    ScriptLoader(const ScriptLoader&) = delete;
    ScriptLoader& operator=(const ScriptLoader&) = delete;

    // Stops the previous load, clears both done flags, empties both lists, then starts the
    // mouse loader and the keyboard loader and returns without waiting for them.
    void load(ScriptParts parts);
    // Stops and joins the loaders of the running load, if any.
    void stop();
    // Stops the running load and empties both lists.
    void stopAndClear();
    // Whether the loaders of the next loads yield after every row (on by default: a window
    // stays usable while they load); applies from the next load on.
    void setYieldPerRow(bool yield) { m_yieldPerRow = yield; }

    const LoadDone& done() const { return m_done; }
    // Waits until both lists hold every row of the last load; false when `stop` was requested
    // first or the load was stopped.
    bool waitUntilDone(const StopToken* stop = nullptr) const;

private:
    struct Run;
    void stopLocked();

    EventTable& m_mouseList;
    EventTable& m_keyboardList;
    Progress m_progress;
    LoadDone m_done;
    std::mutex m_mutex; // serialises load/stop between callers
    std::unique_ptr<Run> m_run;
    std::atomic<bool> m_stopped{true}; // no load is running that could still finish
    std::atomic<bool> m_yieldPerRow{true};
};

} // namespace vorlen
