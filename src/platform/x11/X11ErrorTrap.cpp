#include "X11ErrorTrap.h"

#include <X11/Xlib.h>

#include <atomic>
#include <mutex>

namespace vorlen {

namespace {

// Xlib's error handler is process-wide, so the state of the active trap has to be as well.
std::mutex g_trapMutex;
std::atomic<Display*> g_trappedDisplay{nullptr};
std::atomic<int> g_firstError{0};
XErrorHandler g_previousHandler = nullptr;

int trapHandler(Display* display, XErrorEvent* error)
{
    if (display == g_trappedDisplay.load()) {
        int none = 0;
        g_firstError.compare_exchange_strong(none, error->error_code);
        return 0;
    }
    return g_previousHandler ? g_previousHandler(display, error) : 0;
}

} // namespace

X11ErrorTrap::X11ErrorTrap(Display* display, Mode mode) : m_mode(mode)
{
    g_trapMutex.lock();
    if (m_mode == Mode::Synced)
        XSync(display, False); // errors of earlier requests are not this trap's
    g_firstError.store(0);
    g_trappedDisplay.store(display);
    g_previousHandler = XSetErrorHandler(trapHandler);
}

X11ErrorTrap::~X11ErrorTrap()
{
    Display* display = g_trappedDisplay.load();
    if (m_mode == Mode::Synced)
        XSync(display, False);
    XSetErrorHandler(g_previousHandler);
    g_trappedDisplay.store(nullptr);
    g_trapMutex.unlock();
}

int X11ErrorTrap::sync()
{
    XSync(g_trappedDisplay.load(), False);
    return takeError();
}

int X11ErrorTrap::takeError()
{
    return g_firstError.exchange(0);
}

} // namespace vorlen
