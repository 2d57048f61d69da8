/*
 * Times single calls of programDelay and adds the median and 99th percentile to the library's
 * mean. Each benchmark hands a lambda to measure, which clocks every call by itself and gives the
 * samples to reportMedian once the loop has ended. The cases differ in the delay asked for, in
 * whether a stop token is passed and in whether a QCoreApplication exists.
 */
#include "app/Delay.h"
#include "app/StopToken.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace vorlen;

namespace {

// The real cost of the 1 µs yield that loaders and filters take once per row, with the
// median reported beside the mean (the goal is on the median).
void reportMedian(benchmark::State& state, std::vector<double>& samples)
{
    if (samples.empty())
        return;
    std::sort(samples.begin(), samples.end());
    state.counters["median_us"] = samples[samples.size() / 2];
    // The index stays below the size for any count above zero: 500 samples give 495, one sample
    // gives 0.
    state.counters["p99_us"] = samples[samples.size() * 99 / 100];
}

template <typename Wait> void measure(benchmark::State& state, Wait wait)
{
    std::vector<double> samples;
    samples.reserve(200000);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        wait();
        // The clock is read before the sample is stored, so the cost of storing counts in the
        // library's mean but not in the median.
        samples.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    reportMedian(state, samples);
}

void BM_ProgramDelay1usWorker(benchmark::State& state)
{
    measure(state, [] { programDelay(1, DelayUnit::Microsecond); });
}
BENCHMARK(BM_ProgramDelay1usWorker);

void BM_ProgramDelay1usWorkerWithStopToken(benchmark::State& state)
{
    StopToken stop;
    measure(state, [&] { programDelay(1, DelayUnit::Microsecond, &stop); });
}
BENCHMARK(BM_ProgramDelay1usWorkerWithStopToken);

void BM_ProgramDelay1usEventLoopThread(benchmark::State& state)
{
    int argc = 1;
    char name[] = "bench";
    char* argv[] = {name, nullptr};
    // Qt keeps references to argc and argv, so they are locals that outlive app.
    QCoreApplication app(argc, argv);
    measure(state, [] { programDelay(1, DelayUnit::Microsecond); });
}
BENCHMARK(BM_ProgramDelay1usEventLoopThread);

void BM_ProgramDelay1ms(benchmark::State& state)
{
    measure(state, [] { programDelay(1000, DelayUnit::Microsecond); });
}
BENCHMARK(BM_ProgramDelay1ms)->Iterations(500);

} // namespace
