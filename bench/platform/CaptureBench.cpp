// Input capture under load, against a real X server: run through tests/e2e/with-xvfb.sh.
#include "platform/MonotonicClock.h"
#include "platform/x11/X11InputCapture.h"
#include "platform/x11/X11InputInjector.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <benchmark/benchmark.h> // before Xlib, whose macros it cannot take

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

using namespace vorlen;

namespace {

bool pumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    // The ticking timer bounds each wait; processEvents with a time limit would spin.
    QTimer tick;
    tick.start(5);
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() >= timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1,
                           static_cast<size_t>(p * static_cast<double>(values.size())))];
}

// 1000 moves a second from a client that only flushes (as a busy desktop does), for one
// second per iteration. Latency: from the event's own server time to the handler.
void BM_CaptureStream1kHz(benchmark::State& state)
{
    constexpr int kMoves = 1000;
    MonotonicClock clock;
    std::vector<double> latencies;
    size_t received = 0;
    X11InputCapture capture;
    if (!capture.install([&](const InputEvent& event) {
            ++received;
            latencies.push_back(static_cast<double>(clock.nowMs() - event.timeMs));
        })) {
        state.SkipWithError("no X server with RECORD");
        return;
    }
    Display* display = XOpenDisplay(nullptr);
    int sent = 0;
    for (auto _ : state) {
        const size_t target = received + kMoves;
        const auto begin = std::chrono::steady_clock::now();
        std::thread sender([&] {
            for (int i = 0; i < kMoves; ++i) {
                const int n = sent + i;
                XTestFakeMotionEvent(display, DefaultScreen(display), 10 + n % 1000,
                                     10 + (n / 1000) % 1000, CurrentTime);
                XFlush(display);
                std::this_thread::sleep_until(begin + std::chrono::milliseconds(i + 1));
            }
        });
        pumpUntil([&] { return received >= target; }, 10000);
        sender.join();
        sent += kMoves;
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    pumpUntil([&] { return received >= static_cast<size_t>(sent); }, 2000);
    XCloseDisplay(display);
    state.counters["lost"] = static_cast<double>(sent) - static_cast<double>(received);
    state.counters["latency_median_ms"] = percentile(latencies, 0.5);
    state.counters["latency_p99_ms"] = percentile(latencies, 0.99);
    state.counters["latency_max_ms"] = percentile(latencies, 1.0);
}
BENCHMARK(BM_CaptureStream1kHz)
    ->Iterations(5)
    ->MeasureProcessCPUTime()
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One injected move (XTEST, ended by a round trip) until the capture's handler has it.
void BM_InjectToHandler(benchmark::State& state)
{
    X11InputInjector injector;
    size_t received = 0;
    X11InputCapture capture;
    if (!injector.isAvailable() || !capture.install([&](const InputEvent&) { ++received; })) {
        state.SkipWithError("no X server with RECORD and XTEST");
        return;
    }
    std::vector<double> micros;
    int n = 0;
    for (auto _ : state) {
        const size_t target = received + 1;
        const auto begin = std::chrono::steady_clock::now();
        injector.moveCursor(10 + n % 1000, 10 + (n / 1000) % 2);
        ++n;
        pumpUntil([&] { return received >= target; }, 2000);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        micros.push_back(seconds * 1e6);
        state.SetIterationTime(seconds);
    }
    state.counters["median_us"] = percentile(micros, 0.5);
    state.counters["p99_us"] = percentile(micros, 0.99);
}
BENCHMARK(BM_InjectToHandler)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The cost of one injected move for the caller (XTEST request and round trip).
void BM_InjectorMove(benchmark::State& state)
{
    X11InputInjector injector;
    if (!injector.isAvailable()) {
        state.SkipWithError("no X server with XTEST");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        injector.moveCursor(10 + n % 1000, 20);
        ++n;
    }
}
BENCHMARK(BM_InjectorMove)->Unit(benchmark::kMicrosecond);

// What an installed capture costs while nothing happens: the round trips that keep events
// flowing. The CPU column is the process's CPU time per idle second (the X server's own
// share of the round trips is not counted).
void BM_IdleCapture(benchmark::State& state)
{
    X11InputCapture capture;
    if (!capture.install([](const InputEvent&) {})) {
        state.SkipWithError("no X server with RECORD");
        return;
    }
    for (auto _ : state)
        pumpUntil([] { return false; }, 1000);
}
BENCHMARK(BM_IdleCapture)->Iterations(3)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
