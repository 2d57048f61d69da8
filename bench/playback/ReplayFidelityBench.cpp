// Replay timing fidelity: a script of 500 mouse and 500 keyboard rows of 5 to 200 ms is played
// through the real waits, and the time between the injections of consecutive rows is compared
// with the recorded durations. Figures per list: median and 99th percentile of the error, and
// the drift of the whole pass; the order of neighbouring mouse/key pairs, and the CPU time the
// replay took. A summary line per goal ends the output.
#include "ReplayStats.h"
#include "app/AppState.h"
#include "app/SettingsStore.h"
#include "platform/MonotonicClock.h"
#include "playback/Playback.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include <sys/resource.h>

namespace vorlen {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRows = 500;

// Keeps the moment of every row's first injection: the move of a mouse row, the key of a
// keyboard row.
class TimestampInjector final : public InputInjector {
public:
    TimestampInjector()
    {
        m_moves.reserve(kRows);
        m_keys.reserve(kRows);
    }
    void moveCursor(int, int) override { stamp(m_moves); }
    CursorPos cursorPos() override { return {}; }
    void mouseButton(MouseButton, bool) override {}
    bool key(int, bool) override
    {
        stamp(m_keys);
        return true;
    }
    std::vector<Clock::time_point> moves() const { return m_moves; }
    std::vector<Clock::time_point> keys() const { return m_keys; }

private:
    void stamp(std::vector<Clock::time_point>& into)
    {
        const auto now = Clock::now();
        std::lock_guard lock(m_mutex);
        into.push_back(now);
    }
    std::mutex m_mutex;
    std::vector<Clock::time_point> m_moves;
    std::vector<Clock::time_point> m_keys;
};

std::vector<double> millisecondsOf(const std::vector<Clock::time_point>& stamps)
{
    std::vector<double> out;
    for (const Clock::time_point& stamp : stamps)
        out.push_back(std::chrono::duration<double, std::milli>(stamp.time_since_epoch()).count());
    return out;
}

// When each row's event was recorded: the durations of the rows before it, from 0.
std::vector<double> recordedTimes(const std::vector<int>& durations)
{
    std::vector<double> out;
    double at = 0;
    for (int duration : durations) {
        out.push_back(at);
        at += duration;
    }
    return out;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void addRow(EventTable& list, std::vector<std::string> cells)
{
    list.appendRow([&](int, EventTable::Row& row) {
        for (size_t i = 0; i < cells.size() && i < row.size(); ++i)
            row[i] = cells[i];
    });
}

void BM_ReplayTimingFidelity(benchmark::State& bench)
{
    const int delayMode = static_cast<int>(bench.range(0));
    MonotonicClock clock;
    SettingsStore settings(std::filesystem::temp_directory_path().string());
    AppState state(clock, settings);
    state.delayMode = static_cast<DelayMode>(delayMode);

    std::mt19937 random(7);
    std::uniform_int_distribution<int> duration(5, 200);
    std::vector<int> mouseDurations;
    std::vector<int> keyDurations;
    const char* operations[] = {"鼠标静止", "鼠标左键按下", "鼠标静止", "鼠标左键放开"};
    for (int i = 0; i < kRows; ++i) {
        mouseDurations.push_back(duration(random));
        addRow(state.mouseList, {std::to_string(mouseDurations.back()), "-", operations[i % 4], "",
                                 std::to_string(i % 1000), "300"});
        keyDurations.push_back(duration(random));
        addRow(state.keyboardList,
               {std::to_string(keyDurations.back()), "-", "", "", i % 2 ? "2" : "1", "65"});
    }

    bench::GapFidelity mouse;
    bench::GapFidelity keys;
    bench::PairOrder order;
    double cpu = 0;
    double seconds = 0;
    for (auto _ : bench) {
        TimestampInjector injector;
        Playback playback(state, injector);
        const double cpuBefore = cpuSeconds();
        const auto start = Clock::now();
        playback.toggleFromHotkey(false);
        // Rarely: this thread's own wake-ups count in the CPU figure.
        while (state.playbackActive.load() || playback.mainRun().workers().busy())
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cpu = cpuSeconds() - cpuBefore;
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const std::vector<double> moves = millisecondsOf(injector.moves());
        const std::vector<double> presses = millisecondsOf(injector.keys());
        mouse = bench::gapFidelity(recordedTimes(mouseDurations), moves);
        keys = bench::gapFidelity(recordedTimes(keyDurations), presses);
        order = bench::crossListOrder(recordedTimes(mouseDurations), recordedTimes(keyDurations),
                                      moves, presses, 1.0);
    }
    bench.counters["mouse_median_ms"] = mouse.medianMs;
    bench.counters["mouse_p99_ms"] = mouse.p99Ms;
    bench.counters["mouse_drift_pct"] = mouse.driftPercent;
    bench.counters["keys_median_ms"] = keys.medianMs;
    bench.counters["keys_p99_ms"] = keys.p99Ms;
    bench.counters["keys_drift_pct"] = keys.driftPercent;
    bench.counters["pairs_out_of_order"] = static_cast<double>(order.wrong);
    bench.counters["cpu_s"] = cpu;
    const std::string mode = delayMode == 0 ? "program delay" : "system delay";
    bench::printListGoals("rows, " + mode + ", mouse", mouse);
    bench::printListGoals("rows, " + mode + ", keys", keys);
    bench::printOrderGoal(order);
    char cpuText[64];
    std::snprintf(cpuText, sizeof cpuText, "%.3f s for a %.1f s replay", cpu, seconds);
    std::printf("INFO rows, %s, playback CPU: %s\n", mode.c_str(), cpuText);
}

// Argument: DelayMode (1 the system delay, the default; 0 the program delay).
BENCHMARK(BM_ReplayTimingFidelity)
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace

} // namespace vorlen
