// What the held-input guard costs the player per injected key, against a real X server: run
// through tests/e2e/with-xvfb.sh. Each iteration presses and releases one key.
#include "platform/GuardedInputInjector.h"
#include "platform/x11/X11InputGuard.h"
#include "platform/x11/X11InputInjector.h"

#include <benchmark/benchmark.h>

using namespace vorlen;

namespace {

constexpr int kVkA = 0x41;

void pressAndRelease(benchmark::State& state, InputInjector& injector)
{
    for (auto _ : state) {
        injector.key(kVkA, true);
        injector.key(kVkA, false);
    }
}

void BM_KeyWithoutGuard(benchmark::State& state)
{
    X11InputInjector injector;
    if (!injector.isAvailable()) {
        state.SkipWithError("no X display with XTEST");
        return;
    }
    pressAndRelease(state, injector);
}

void BM_KeyWithGuard(benchmark::State& state)
{
    std::string failure;
    auto guard = X11InputGuard::start(failure);
    auto plain = std::make_unique<X11InputInjector>();
    if (!guard || !plain->isAvailable()) {
        state.SkipWithError(("no guard (" + failure + ") or no X display with XTEST").c_str());
        return;
    }
    GuardedInputInjector injector(std::move(plain), std::move(guard));
    pressAndRelease(state, injector);
}

// The report alone: two records sent to a live guard.
void BM_GuardReportOnly(benchmark::State& state)
{
    std::string failure;
    auto guard = X11InputGuard::start(failure);
    if (!guard) {
        state.SkipWithError(("no guard: " + failure).c_str());
        return;
    }
    for (auto _ : state) {
        guard->report(HeldInputChange::key(kVkA, true));
        guard->report(HeldInputChange::key(kVkA, false));
    }
}

} // namespace

BENCHMARK(BM_KeyWithoutGuard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyWithGuard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GuardReportOnly)->Unit(benchmark::kMicrosecond);
