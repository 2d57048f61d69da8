// Full-screen grabs through the X11 grabber; needs an X display (run under with-xvfb.sh).
#include "platform/x11/X11ScreenGrabber.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void BM_X11ScreenGrab(benchmark::State& state)
{
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no X display (run under tests/e2e/with-xvfb.sh)");
        return;
    }
    vorlen::X11ScreenGrabber grabber;
    uint32_t sink = 0;
    auto touch = [&sink](const vorlen::ScreenFrame& frame) { sink += frame.pixels[0]; };
    if (!grabber.withFrame(touch)) { // the first grab sets up the shared segment
        state.SkipWithError("the screen cannot be grabbed");
        return;
    }
    for (auto _ : state)
        grabber.withFrame(touch);
    benchmark::DoNotOptimize(sink);
    state.SetLabel(std::to_string(grabber.screenWidth()) + "x" +
                   std::to_string(grabber.screenHeight()) +
                   (grabber.usesSharedMemory() ? ", MIT-SHM" : ", XGetImage"));
}

BENCHMARK(BM_X11ScreenGrab)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
