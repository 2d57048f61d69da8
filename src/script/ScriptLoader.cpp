#include "ScriptLoader.h"
#include "ListLoader.h"
#include "app/EventTable.h"

#include <chrono>
#include <system_error>

namespace vorlen {

// One load: its stop request, its progress counters and its two threads.
struct ScriptLoader::Run {
    StopToken stop;
    std::atomic<long long> loaded{0};
    std::atomic<int> running{2};
    std::atomic<int> lastPercent{-1};
    std::mutex progressMutex; // keeps the reports of the two loaders in rising order
    long long total = 0;
    std::thread mouse;
    std::thread keyboard;
};

ScriptLoader::ScriptLoader(EventTable& mouseList, EventTable& keyboardList, Progress progress)
    : m_mouseList(mouseList), m_keyboardList(keyboardList), m_progress(std::move(progress))
{
}

ScriptLoader::~ScriptLoader()
{
    stop();
}

void ScriptLoader::stopLocked()
{
    if (!m_run)
        return;
    if (!(m_done.mouse && m_done.keyboard))
        m_stopped = true;
    m_run->stop.requestStop();
    if (m_run->mouse.joinable())
        m_run->mouse.join();
    if (m_run->keyboard.joinable())
        m_run->keyboard.join();
    m_run.reset();
}

void ScriptLoader::stop()
{
    std::lock_guard lock(m_mutex);
    stopLocked();
}

void ScriptLoader::stopAndClear()
{
    std::lock_guard lock(m_mutex);
    stopLocked();
    m_mouseList.clear();
    m_keyboardList.clear();
}

void ScriptLoader::load(ScriptParts parts)
{
    std::lock_guard lock(m_mutex);
    stopLocked();
    m_done.mouse = false;
    m_done.keyboard = false;
    m_stopped = false;
    m_mouseList.clear();
    m_keyboardList.clear();

    auto run = std::make_unique<Run>();
    Run* r = run.get();
    // Progress moves in whole percents, so a long load costs the view about a hundred updates.
    auto rowLoaded = [this, r] {
        if (!m_progress)
            return;
        const long long loaded = r->loaded.fetch_add(1, std::memory_order_relaxed) + 1;
        const int percent = static_cast<int>(loaded * 100 / (r->total > 0 ? r->total : 1));
        if (percent <= r->lastPercent.load(std::memory_order_relaxed))
            return;
        std::lock_guard lock(r->progressMutex);
        if (percent > r->lastPercent.load(std::memory_order_relaxed)) {
            r->lastPercent.store(percent, std::memory_order_relaxed);
            m_progress(loaded, r->total);
        }
    };
    auto mouse = std::make_shared<ListLoader>(std::move(parts.mouse), m_mouseList, rowLoaded);
    auto keyboard =
        std::make_shared<ListLoader>(std::move(parts.keyboard), m_keyboardList, rowLoaded);
    mouse->setYieldPerRow(m_yieldPerRow.load());
    keyboard->setYieldPerRow(m_yieldPerRow.load());
    r->total = mouse->lineCount() + keyboard->lineCount();
    auto finish = [this, r] {
        if (r->running.fetch_sub(1, std::memory_order_acq_rel) == 1 && m_progress)
            m_progress(0, 0);
    };
    const auto start = [r, finish](std::thread& thread, std::shared_ptr<ListLoader> loader,
                                   std::atomic<bool>& done) {
        const auto work = [r, finish, loader, &done] {
            loader->run(r->stop, &done);
            finish();
        };
        try {
            thread = std::thread(work);
        } catch (const std::system_error&) {
            work(); // no thread to spare: the rows still come, here and now
        }
    };
    start(r->mouse, mouse, m_done.mouse);
    start(r->keyboard, keyboard, m_done.keyboard);
    m_run = std::move(run);
}

bool ScriptLoader::waitUntilDone(const StopToken* stop) const
{
    using namespace std::chrono_literals;
    for (;;) {
        if (m_done.mouse.load(std::memory_order_acquire) &&
            m_done.keyboard.load(std::memory_order_acquire))
            return true;
        if (m_stopped.load() || (stop && stop->stopRequested()))
            return false;
        if (stop)
            stop->waitFor(1ms);
        else
            std::this_thread::sleep_for(1ms);
    }
}

} // namespace vorlen
