// Cost of the recorder itself per captured event: what runs on the event-loop thread for
// every mouse move and every key event of the desktop.
#include "app/AppState.h"
#include "app/RowAppender.h"
#include "app/SettingsStore.h"
#include "platform/MonotonicClock.h"
#include "platform/fake/FakeClock.h"
#include "recorder/Monitor.h"
#include "recorder/QtStillTimer.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <memory>

using namespace vorlen;

namespace {

class NoTimer final : public StillTimer {
public:
    void restart() override { m_running = true; }
    void stop() override { m_running = false; }
    bool isRunning() const override { return m_running; }

private:
    bool m_running = false;
};

// A recording in progress, every kind of event switched on, the lists without a view.
struct Recording {
    explicit Recording(StillTimer& timer) : monitor(state, timer, [] { return CursorPos{}; })
    {
        for (auto& flag : state.monitorFlags)
            flag = true;
        monitor.toggleFromHotkey();
    }
    void send(InputEventKind kind, int x, int y, int vk, MouseButton button = MouseButton::Left)
    {
        monitor.handleEvent({kind, x, y, button, vk, ++now});
    }
    // Keeps memory flat over millions of events; rows already written do not change the cost.
    void clearListsEvery(benchmark::State& bench, int64_t events)
    {
        if (events % 16384 != 0)
            return;
        bench.PauseTiming();
        state.mouseList.clear();
        state.keyboardList.clear();
        bench.ResumeTiming();
    }

    FakeClock clock;
    SettingsStore settings{"/nonexistent-folder-for-benchmarks"};
    AppState state{clock, settings};
    Monitor monitor;
    int64_t now = 1000;
};

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_recorder";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

// Moves inside one open track, each re-arming the given still timer.
void sendMoves(benchmark::State& bench, StillTimer& timer)
{
    Recording recording(timer);
    int i = 0;
    for (auto _ : bench) {
        recording.send(InputEventKind::MouseMove, i & 1023, (i >> 10) & 1023, 0);
        ++i;
    }
    bench.SetItemsProcessed(bench.iterations());
}

// A move inside an open track: one point appended and the still timer re-armed.
void BM_MouseMoveInTrack(benchmark::State& bench)
{
    NoTimer timer;
    sendMoves(bench, timer);
}
BENCHMARK(BM_MouseMoveInTrack);

// The same with the Qt still timer of the program, whose restart only moves a deadline.
void BM_MouseMoveInTrackQtTimer(benchmark::State& bench)
{
    ensureApplication();
    MonotonicClock clock;
    QtStillTimer timer(clock);
    sendMoves(bench, timer);
}
BENCHMARK(BM_MouseMoveInTrackQtTimer);

// Key presses and releases of changing keys: each pair writes a press, a release and an
// idle row.
void BM_KeyEvent(benchmark::State& bench)
{
    NoTimer timer;
    Recording recording(timer);
    int64_t events = 0;
    for (auto _ : bench) {
        const int vk = 65 + static_cast<int>((events >> 1) % 26);
        recording.send((events & 1) ? InputEventKind::KeyUp : InputEventKind::KeyDown, 0, 0, vk);
        recording.clearListsEvery(bench, ++events);
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_KeyEvent);

// For comparison: the row store's own share, one keyboard row appended as the recorder
// appends it (appendKeyboardRow, then the two data cells).
void BM_AppendKeyboardRowOnly(benchmark::State& bench)
{
    NoTimer timer;
    Recording recording(timer);
    int64_t rows = 0;
    for (auto _ : bench) {
        const int row = appendKeyboardRow(recording.state, "按下A键", "...");
        recording.state.keyboardList.setText(row, ColXData, "1");
        recording.state.keyboardList.setText(row, ColYData, "65");
        recording.clearListsEvery(bench, ++rows);
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_AppendKeyboardRowOnly);

// An auto-repeat of a held key: no row.
void BM_KeyRepeat(benchmark::State& bench)
{
    NoTimer timer;
    Recording recording(timer);
    recording.send(InputEventKind::KeyDown, 0, 0, 65);
    for (auto _ : bench)
        recording.send(InputEventKind::KeyDown, 0, 0, 65);
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_KeyRepeat);

// Button presses and releases: each click closes a still row and writes three rows.
void BM_MouseButtonEvent(benchmark::State& bench)
{
    NoTimer timer;
    Recording recording(timer);
    int64_t events = 0;
    for (auto _ : bench) {
        recording.send((events & 1) ? InputEventKind::MouseUp : InputEventKind::MouseDown, 5, 5, 0);
        recording.clearListsEvery(bench, ++events);
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_MouseButtonEvent);

// Closing a track of n points (the still timer fired): its texts are built once.
void BM_CloseTrack(benchmark::State& bench)
{
    NoTimer timer;
    Recording recording(timer);
    const int points = static_cast<int>(bench.range(0));
    for (auto _ : bench) {
        bench.PauseTiming();
        for (int i = 0; i < points; ++i)
            recording.send(InputEventKind::MouseMove, 1000 + (i & 511), 500 + (i >> 9), 0);
        recording.clock.set(recording.now + 100);
        bench.ResumeTiming();
        recording.monitor.onStillTimer();
    }
    bench.SetItemsProcessed(bench.iterations() * points);
}
BENCHMARK(BM_CloseTrack)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
