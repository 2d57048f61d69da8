#include "X11InputInjector.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>

namespace vorlen {

X11InputInjector::X11InputInjector()
{
    m_display = XOpenDisplay(nullptr);
    m_reachedDisplay = m_display != nullptr;
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!m_display)
        m_failure = "cannot connect to the X display";
    else if (!XTestQueryExtension(m_display, &eventBase, &errorBase, &major, &minor))
        m_failure = "the X server has no XTEST extension";
    else if (!m_keys.load(m_display))
        m_failure = "the X server did not tell its keyboard mapping";
    if (m_failure.empty())
        return;
    // The caller reports m_failure.
    if (m_display)
        XCloseDisplay(m_display);
    m_display = nullptr;
}

X11InputInjector::~X11InputInjector()
{
    if (m_display)
        XCloseDisplay(m_display);
}

void X11InputInjector::moveCursor(int x, int y)
{
    std::lock_guard lock(m_mutex);
    if (!m_display)
        return;
    // The protocol carries 16-bit coordinates: a far one would wrap round to anywhere, so it
    // stops at the screen's edge as the pointer itself does.
    const int screen = DefaultScreen(m_display);
    x = std::clamp(x, 0, std::max(0, DisplayWidth(m_display, screen) - 1));
    y = std::clamp(y, 0, std::max(0, DisplayHeight(m_display, screen) - 1));
    XTestFakeMotionEvent(m_display, screen, x, y, CurrentTime);
    finishEvent(false);
}

CursorPos X11InputInjector::cursorPos()
{
    std::lock_guard lock(m_mutex);
    CursorPos pos;
    if (!m_display)
        return pos;
    Window root = 0;
    Window child = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned mask = 0;
    XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &pos.x, &pos.y, &windowX,
                  &windowY, &mask);
    return pos;
}

void X11InputInjector::mouseButton(MouseButton button, bool down)
{
    unsigned xButton = 0;
    switch (button) {
    case MouseButton::Left:
        xButton = Button1;
        break;
    case MouseButton::Right:
        xButton = Button3;
        break;
    case MouseButton::Middle:
        xButton = Button2;
        break;
    case MouseButton::Other:
        return;
    }
    std::lock_guard lock(m_mutex);
    if (!m_display)
        return;
    XTestFakeButtonEvent(m_display, xButton, down ? True : False, CurrentTime);
    finishEvent(true);
}

bool X11InputInjector::key(int vk, bool down)
{
    std::lock_guard lock(m_mutex);
    if (!m_display)
        return false;
    takeEvents(QueuedAfterReading); // a mapping changed since the last event counts now
    const int keycode = m_keys.keycodeForVk(vk);
    if (keycode == 0)
        return false;
    XTestFakeKeyEvent(m_display, static_cast<unsigned>(keycode), down ? True : False, CurrentTime);
    finishEvent(true);
    return true;
}

// Keys and buttons wait for the server's answer. A press has then been carried out before the
// held-input guard is told it is down, so a guard releasing after our death never overtakes
// it; a release has been carried out before the guard forgets it, because the server drops
// what a dead client sent but it had not read yet. A move only has to leave the process,
// saving a round trip and a wake-up on most events of a replay; a recording client that
// sees it late (the server holds recorded events until some client makes a round trip)
// times it by its own time field.
void X11InputInjector::finishEvent(bool waitForServer)
{
    if (waitForServer)
        XSync(m_display, False);
    else
        XFlush(m_display);
    takeEvents(QueuedAlready);
}

// Every client is sent MappingNotify when the keyboard changes; nothing else comes here.
void X11InputInjector::takeEvents(int mode)
{
    bool remapped = false;
    while (XEventsQueued(m_display, mode) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        remapped |= event.type == MappingNotify && event.xmapping.request == MappingKeyboard;
    }
    if (remapped)
        m_keys.load(m_display);
}

} // namespace vorlen
