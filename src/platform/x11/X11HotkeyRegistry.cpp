#include "X11HotkeyRegistry.h"
#include "X11ErrorTrap.h"
#include "X11Log.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <X11/Xlib.h>

namespace vorlen {

namespace {

unsigned xModifierMask(unsigned modifiers)
{
    unsigned mask = 0;
    if (modifiers & kModAlt)
        mask |= Mod1Mask;
    if (modifiers & kModControl)
        mask |= ControlMask;
    if (modifiers & kModShift)
        mask |= ShiftMask;
    return mask;
}

} // namespace

X11HotkeyRegistry::X11HotkeyRegistry()
{
    m_display = XOpenDisplay(nullptr);
    if (m_display && !m_keys.load(m_display)) {
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
}

X11HotkeyRegistry::~X11HotkeyRegistry()
{
    unregisterAll();
    delete m_notifier; // unless the application, its parent, went first
    if (m_display)
        XCloseDisplay(m_display);
}

bool X11HotkeyRegistry::registerHotkey(int vk, unsigned modifiers, std::function<void()> action)
{
    if (!m_display)
        return false;
    const int keycode = m_keys.keycodeForVk(vk);
    if (keycode == 0)
        return false;
    const Grab grab{keycode, xModifierMask(modifiers)};
    auto known = m_actions.find(grab);
    if (known != m_actions.end()) {
        known->second = std::move(action);
        return true;
    }
    {
        X11ErrorTrap trap(m_display);
        XGrabKey(m_display, keycode, grab.second, DefaultRootWindow(m_display), True, GrabModeAsync,
                 GrabModeAsync);
        // BadAccess: another client holds the key; the hotkey is then silently missing.
        if (trap.sync() != 0) {
            qCDebug(lcX11) << "hotkey" << vk << "is held by another client";
            return false;
        }
        grabVariants(keycode, grab.second);
        trap.sync();
    }
    m_actions.emplace(grab, std::move(action));
    watchConnection();
    return true;
}

// The lock keys add modifier bits, and a grab matches only its exact set. A variant another
// client holds is left to it: the key still works with the locks off.
void X11HotkeyRegistry::grabVariants(int keycode, unsigned mask)
{
    const unsigned numLock = m_keys.numLockMask();
    for (unsigned locks : {unsigned(LockMask), numLock, LockMask | numLock})
        XGrabKey(m_display, keycode, mask | locks, DefaultRootWindow(m_display), True,
                 GrabModeAsync, GrabModeAsync);
}

void X11HotkeyRegistry::ungrab(int keycode, unsigned mask)
{
    const unsigned numLock = m_keys.numLockMask();
    for (unsigned locks : {0u, unsigned(LockMask), numLock, LockMask | numLock})
        XUngrabKey(m_display, keycode, mask | locks, DefaultRootWindow(m_display));
}

void X11HotkeyRegistry::unregisterAll()
{
    if (!m_display)
        return;
    for (const auto& [grab, action] : m_actions)
        ungrab(grab.first, grab.second);
    m_actions.clear();
    XSync(m_display, False);
}

void X11HotkeyRegistry::watchConnection()
{
    if (!m_notifier) {
        // Parented to the application, so it never outlives the event dispatcher.
        m_notifier = new QSocketNotifier(ConnectionNumber(m_display), QSocketNotifier::Read,
                                         QCoreApplication::instance());
        QObject::connect(m_notifier.data(), &QSocketNotifier::activated, m_notifier.data(),
                         [this] { processEvents(); });
    }
    // The round trips above may have read events into Xlib's queue, where the socket
    // notifier cannot see them.
    if (XEventsQueued(m_display, QueuedAlready) > 0)
        QMetaObject::invokeMethod(
            m_notifier.data(), [this] { processEvents(); }, Qt::QueuedConnection);
}

unsigned X11HotkeyRegistry::lockMasks() const
{
    return LockMask | m_keys.numLockMask();
}

void X11HotkeyRegistry::processEvents()
{
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type == MappingNotify && event.xmapping.request == MappingKeyboard) {
            m_keys.load(m_display);
            continue;
        }
        if (event.type != KeyPress)
            continue;
        const unsigned modifiers =
            event.xkey.state & ~lockMasks() & (ShiftMask | ControlMask | Mod1Mask);
        auto found = m_actions.find({static_cast<int>(event.xkey.keycode), modifiers});
        if (found == m_actions.end())
            continue;
        // The action may register or unregister hotkeys, which changes the map.
        const std::function<void()> action = found->second;
        action();
    }
}

} // namespace vorlen
