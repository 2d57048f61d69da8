#pragma once
#include "app/AppState.h"
#include "app/SettingsStore.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeInputInjector.h"
#include "playback/Playback.h"
#include "playback/PlaybackWaiter.h"
#include "support/Eventually.h"
#include "support/RecordingView.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace vorlen::test {

// Everything playback did, in the order it happened, each entry tagged with its thread so
// that the lines of one list player can be told apart.
class Timeline {
public:
    void add(std::string text)
    {
        std::lock_guard lock(m_mutex);
        m_entries.push_back({threadTag(), std::move(text)});
    }
    std::vector<std::string> all() const
    {
        std::lock_guard lock(m_mutex);
        std::vector<std::string> out;
        for (const auto& entry : m_entries)
            out.push_back(entry.text);
        return out;
    }
    // The lines of the thread that wrote `marker` first (e.g. "select mouse 0").
    std::vector<std::string> threadOf(const std::string& marker) const
    {
        std::lock_guard lock(m_mutex);
        std::vector<std::string> out;
        int owner = 0;
        for (const auto& entry : m_entries)
            if (entry.text == marker) {
                owner = entry.thread;
                break;
            }
        for (const auto& entry : m_entries)
            if (entry.thread == owner && owner != 0)
                out.push_back(entry.text);
        return out;
    }
    void clear()
    {
        std::lock_guard lock(m_mutex);
        m_entries.clear();
    }

private:
    // Thread ids are reused once a thread has ended; this tag never is.
    static int threadTag()
    {
        static std::atomic<int> next{1};
        thread_local const int tag = next++;
        return tag;
    }
    struct Entry {
        int thread;
        std::string text;
    };
    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

// The fake injector, also writing each injection into the timeline; a key injection can be
// made to take time on the fake clock.
class TimelineInjector final : public InputInjector {
public:
    TimelineInjector(Timeline& timeline, FakeClock& clock) : m_timeline(timeline), m_clock(clock) {}
    void moveCursor(int x, int y) override
    {
        record([&] { m_fake.moveCursor(x, y); });
    }
    CursorPos cursorPos() override { return m_fake.cursorPos(); }
    void mouseButton(MouseButton button, bool down) override
    {
        record([&] { m_fake.mouseButton(button, down); });
    }
    bool key(int vk, bool down) override
    {
        bool ok = false;
        record([&] { ok = m_fake.key(vk, down); });
        m_clock.advance(keyCostMs);
        return ok;
    }
    FakeInputInjector& fake() { return m_fake; }
    // Each injection with the fake clock's time (ms) when it happened.
    std::vector<std::pair<int64_t, std::string>> stamped() const
    {
        std::lock_guard lock(m_mutex);
        return m_stamped;
    }
    int64_t keyCostMs = 0;

private:
    // Under one lock, so that the action read back is this thread's own.
    template <typename F> void record(F inject)
    {
        std::lock_guard lock(m_mutex);
        const size_t before = m_fake.actions().size();
        inject();
        const auto actions = m_fake.actions();
        if (actions.size() > before) {
            m_timeline.add(describe(actions.back()));
            m_stamped.emplace_back(m_clock.nowMs(), describe(actions.back()));
        }
    }
    Timeline& m_timeline;
    FakeClock& m_clock;
    mutable std::mutex m_mutex;
    std::vector<std::pair<int64_t, std::string>> m_stamped;
    FakeInputInjector m_fake;
};

// Waits that take no real time: each request is written into the timeline and moves the fake
// clock. A wait until a deadline reads "until 150 mode 1": the deadline in ms after the waiter
// was made (fractions as "33.333"); a fixed wait reads "delay 1000 unit 1". A wait until
// `holdMs` or later blocks until release() or the stop; once `budget` waits have been asked for,
// every wait blocks until the stop, so a loop cannot run away. The clock moves forward to each
// deadline (never back), so the lateness of a list shows in the clock, not in its deadlines.
class FakeWaiter final : public PlaybackWaiter {
public:
    FakeWaiter(Timeline& timeline, FakeClock& clock)
        : m_timeline(timeline), m_clock(clock), m_originUs(clock.nowMs() * 1000)
    {
    }

    int64_t nowUs() const override { return m_clock.nowMs() * 1000; }
    bool stepUntil(int64_t deadlineUs, DelayMode mode, const StopToken& stop) override
    {
        m_timeline.add("until " + msText(deadlineUs - m_originUs) + " mode " +
                       std::to_string(static_cast<int>(mode)));
        if (deadlineUs - m_originUs >= holdMs * 1000 && !hold(stop))
            return false;
        if (advanceClock) {
            std::lock_guard lock(m_mutex);
            const int64_t leftMs = (deadlineUs - nowUs() + 999) / 1000;
            if (leftMs > 0)
                m_clock.advance(leftMs);
        }
        return spend(stop);
    }
    static std::string msText(int64_t us)
    {
        if (us % 1000 == 0)
            return std::to_string(us / 1000);
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", static_cast<double>(us) / 1000.0);
        return text;
    }
    bool programDelay(int32_t amount, DelayUnit unit, const StopToken& stop) override
    {
        m_timeline.add("delay " + std::to_string(amount) + " unit " +
                       std::to_string(static_cast<int>(unit)));
        return spend(stop);
    }
    void release()
    {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_wake.notify_all();
    }
    int holding() const
    {
        std::lock_guard lock(m_mutex);
        return m_holding;
    }
    bool exhausted() const
    {
        std::lock_guard lock(m_mutex);
        return budget >= 0 && m_spent >= budget;
    }

    int64_t holdMs = 1'000'000'000;
    bool advanceClock = true;
    long budget = -1;

private:
    bool hold(const StopToken& stop)
    {
        std::unique_lock lock(m_mutex);
        ++m_holding;
        while (!m_released && !stop.stopRequested())
            m_wake.wait_for(lock, std::chrono::milliseconds(1));
        --m_holding;
        return !stop.stopRequested();
    }
    bool spend(const StopToken& stop)
    {
        {
            std::lock_guard lock(m_mutex);
            if (budget < 0 || m_spent < budget) {
                ++m_spent;
                return !stop.stopRequested();
            }
        }
        stop.waitFor(std::chrono::hours(1));
        return false;
    }

    Timeline& m_timeline;
    FakeClock& m_clock;
    const int64_t m_originUs;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_released = false;
    int m_holding = 0;
    long m_spent = 0;
};

// Keys and buttons left down by a stream of injections.
inline std::set<std::string> heldAfter(const std::vector<InjectedAction>& actions)
{
    std::set<std::string> held;
    for (const InjectedAction& action : actions) {
        if (action.kind == InjectedAction::Kind::Move)
            continue;
        InjectedAction up = action;
        up.down = false;
        if (action.down)
            held.insert(describe(up));
        else
            held.erase(describe(action));
    }
    return held;
}

// The lines with the deadline of each "until" left out ("until mode 1"), for runs whose
// deadlines depend on thread timing.
inline std::vector<std::string> withoutDeadlines(std::vector<std::string> lines)
{
    for (std::string& line : lines)
        if (line.rfind("until ", 0) == 0)
            line = "until" + line.substr(line.find(" mode "));
    return lines;
}

inline void addRow(EventTable& list, std::vector<std::string> cells)
{
    cells.resize(std::max<size_t>(cells.size(), 8));
    list.appendRow([&](int, EventTable::Row& row) {
        for (size_t i = 0; i < cells.size() && i < row.size(); ++i)
            row[i] = cells[i];
    });
}
// Duration, operation, x, y and (optionally) Peer and policy of a mouse row.
inline void addMouseRow(EventTable& list, const std::string& duration, const std::string& operation,
                        const std::string& x, const std::string& y, const std::string& peer = "",
                        const std::string& policy = "")
{
    addRow(list, {duration, "-", operation, "", x, y, peer, policy});
}
// A track row: duration, x and y items, and the recorded times of its points (hidden column).
inline void addTrackRow(EventTable& list, const std::string& duration, const std::string& x,
                        const std::string& y, const std::string& pointTimes)
{
    addRow(list, {duration, "-", "鼠标移动轨迹", "", x, y, "", "", pointTimes});
}
// Duration, action (1 press, 2 release) and virtual-key code of a keyboard row.
inline void addKeyRow(EventTable& list, const std::string& duration, const std::string& action,
                      const std::string& vk, const std::string& peer = "",
                      const std::string& policy = "")
{
    addRow(list, {duration, "-", "按下", "", action, vk, peer, policy});
}

// A fresh AppState with both lists, a recording view, the timeline and a Playback over them.
class PlaybackFixture : public ::testing::Test {
protected:
    PlaybackFixture()
        : settings(folder.path().string()), state(clock, settings), injector(timeline, clock),
          waiter(timeline, clock)
    {
        state.window.attachView(&view);
        watchSelection(state.mouseList, "mouse");
        watchSelection(state.keyboardList, "keyboard");
        watchSelection(state.subList, "sub");
        watchSelection(state.policyMouseList, "policy-mouse");
        watchSelection(state.policyKeyboardList, "policy-keyboard");
    }
    ~PlaybackFixture() override { playback.reset(); }

    Playback& makePlayback(PlaybackWaiter* customWaiter = nullptr)
    {
        playback =
            std::make_unique<Playback>(state, injector, customWaiter ? *customWaiter : waiter);
        return *playback;
    }

    // Until the demonstration has ended and its workers are gone.
    bool waitIdle()
    {
        return eventually(
            [&] { return !state.playbackActive.load() && !playback->mainRun().workers().busy(); });
    }
    std::vector<std::string> logLines() const { return view.logLines(); }

    FakeClock clock;
    // Holds the settings file, and whatever files a test writes.
    TempFolder folder{"vorlen-play"};

private:
    void watchSelection(EventTable& table, std::string name)
    {
        auto last = std::make_shared<std::atomic<int>>(-1);
        table.setChangeListener([this, &table, name, last] {
            table.takeChanges();
            const int selection = table.selection();
            if (last->exchange(selection) != selection)
                timeline.add("select " + name + " " + std::to_string(selection));
        });
    }

protected:
    SettingsStore settings;
    AppState state;
    Timeline timeline;
    TimelineInjector injector;
    FakeWaiter waiter;
    RecordingView view;
    std::unique_ptr<Playback> playback;
};

} // namespace vorlen::test
