// Replay timing fidelity: a 500-row script with rows of 5 to 200 ms is played through the
// real waits, and the time between the injections of consecutive rows is compared with the
// recorded durations. Figures per list: median and 99th percentile of the error, and the
// drift of the whole pass.
#include "app/AppState.h"
#include "app/SettingsStore.h"
#include "platform/MonotonicClock.h"
#include "playback/Playback.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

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

struct Fidelity {
    double medianMs = 0;
    double p99Ms = 0;
    double driftMs = 0;
};

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t index =
        std::min(values.size() - 1, static_cast<size_t>(std::ceil(p * values.size())) - 1);
    return values[index];
}

// Row i's played interval is the time from its injection to row i + 1's.
Fidelity measure(const std::vector<Clock::time_point>& stamps, const std::vector<int>& durations)
{
    std::vector<double> errors;
    double recorded = 0;
    for (size_t i = 0; i + 1 < stamps.size() && i < durations.size(); ++i) {
        const double played =
            std::chrono::duration<double, std::milli>(stamps[i + 1] - stamps[i]).count();
        errors.push_back(std::abs(played - durations[i]));
        recorded += durations[i];
    }
    Fidelity f;
    f.medianMs = percentile(errors, 0.5);
    f.p99Ms = percentile(errors, 0.99);
    if (stamps.size() > 1)
        f.driftMs =
            std::chrono::duration<double, std::milli>(stamps.back() - stamps.front()).count() -
            recorded;
    return f;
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
    fillOperationNames(state);
    state.delayMode = delayMode;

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

    Fidelity mouse;
    Fidelity keys;
    for (auto _ : bench) {
        TimestampInjector injector;
        Playback playback(state, injector);
        playback.toggleFromHotkey(false);
        while (state.playbackActive.load() || playback.mainRun().workers().busy())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        mouse = measure(injector.moves(), mouseDurations);
        keys = measure(injector.keys(), keyDurations);
    }
    bench.counters["mouse_median_ms"] = mouse.medianMs;
    bench.counters["mouse_p99_ms"] = mouse.p99Ms;
    bench.counters["mouse_drift_ms"] = mouse.driftMs;
    bench.counters["keys_median_ms"] = keys.medianMs;
    bench.counters["keys_p99_ms"] = keys.p99Ms;
    bench.counters["keys_drift_ms"] = keys.driftMs;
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
