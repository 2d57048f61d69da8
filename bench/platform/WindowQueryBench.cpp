// What tagging a recorded row with its window costs the recorder's event loop, against a real
// X server: run through tests/e2e/with-xvfb.sh. The windows are made here and marked as a
// window manager marks what it manages (WM_STATE, _NET_CLIENT_LIST_STACKING), each inside a
// frame window of its own, as a reparenting window manager holds it.
#include "platform/x11/X11WindowQuery.h"

#include <benchmark/benchmark.h> // before Xlib, whose macros it cannot take

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>
#include <vector>

using namespace vorlen;

namespace {

constexpr int kWindows = 20;

// Frames 60 pixels apart down the diagonal, each holding a titled client.
class ManagedDesktop {
public:
    ManagedDesktop()
    {
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            return;
        const Window root = DefaultRootWindow(m_display);
        const Atom wmState = XInternAtom(m_display, "WM_STATE", False);
        const Atom stacking = XInternAtom(m_display, "_NET_CLIENT_LIST_STACKING", False);
        std::vector<Window> clients;
        for (int i = 0; i < kWindows; ++i) {
            const Window frame =
                XCreateSimpleWindow(m_display, root, i * 60, i * 60, 400, 300, 0, 0, 0);
            const Window client = XCreateSimpleWindow(m_display, frame, 1, 20, 398, 279, 0, 0, 0);
            XClassHint hint{const_cast<char*>("bench"), const_cast<char*>("BenchWindow")};
            XSetClassHint(m_display, client, &hint);
            const std::string title = "window " + std::to_string(i);
            XStoreName(m_display, client, title.c_str());
            const long state[2] = {NormalState, None};
            XChangeProperty(m_display, client, wmState, wmState, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(state), 2);
            XMapWindow(m_display, client);
            XMapWindow(m_display, frame);
            clients.push_back(client);
        }
        XChangeProperty(m_display, root, stacking, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(clients.data()),
                        static_cast<int>(clients.size()));
        XSync(m_display, False);
    }
    ~ManagedDesktop()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool ready() const { return m_display != nullptr; }

private:
    Display* m_display = nullptr;
};

// One button row's tag: the window under a point inside the topmost frame.
void BM_WindowAtPoint(benchmark::State& state)
{
    ManagedDesktop desktop;
    X11WindowQuery query;
    if (!desktop.ready()) {
        state.SkipWithError("no X display");
        return;
    }
    const int x = (kWindows - 1) * 60 + 100;
    const int y = (kWindows - 1) * 60 + 100;
    for (auto _ : state) {
        const auto window = query.windowAt(x, y);
        if (!window || window->windowClass != "BenchWindow")
            state.SkipWithError("the window was not found");
        benchmark::DoNotOptimize(window);
    }
}
BENCHMARK(BM_WindowAtPoint)->Unit(benchmark::kMicrosecond);

// A followed row's search: every top-level window described.
void BM_TopLevelWindows(benchmark::State& state)
{
    ManagedDesktop desktop;
    X11WindowQuery query;
    if (!desktop.ready()) {
        state.SkipWithError("no X display");
        return;
    }
    for (auto _ : state) {
        const auto windows = query.topLevelWindows();
        if (windows.size() != kWindows)
            state.SkipWithError("not every window was listed");
        benchmark::DoNotOptimize(windows);
    }
}
BENCHMARK(BM_TopLevelWindows)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
