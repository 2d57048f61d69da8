#include "X11HotkeyRegistry.h"
#include "X11ErrorTrap.h"
#include "X11Log.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include <algorithm>
#include <bit>
#include <utility>

namespace vorlen {

namespace {

// The eight core modifier bits, Shift to Mod5; the state's higher bits are buttons.
constexpr unsigned kModifierBits = 0xFF;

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

// Calls `use` with `required` plus every subset of `optional`, `required` alone first.
template <typename Use> void forEachCombination(unsigned required, unsigned optional, Use use)
{
    use(required);
    for (unsigned extra = optional; extra != 0; extra = (extra - 1) & optional)
        use(required | extra);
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
    const Key key{vk, modifiers};
    if (auto known = m_hotkeys.find(key); known != m_hotkeys.end()) {
        known->second.action = std::move(action);
        return true;
    }
    Hotkey hotkey;
    hotkey.keycode = m_keys.keycodeForVk(vk);
    hotkey.required = xModifierMask(modifiers);
    if (hotkey.keycode == 0 || !grab(hotkey)) {
        qCDebug(lcX11) << "hotkey" << vk << "is held by another client";
        return false;
    }
    hotkey.action = std::move(action);
    m_hotkeys.emplace(key, std::move(hotkey));
    watchConnection();
    return true;
}

// A grab matches one exact set of modifier bits, so the key is grabbed once for every
// combination of the bits this keyboard can set; X's AnyModifier would instead fail as a whole
// when another client holds any one combination. Those held elsewhere (a window manager's
// Alt+F4, say) stay theirs; the key itself being held elsewhere makes the hotkey fail.
bool X11HotkeyRegistry::grab(Hotkey& hotkey)
{
    const Window root = DefaultRootWindow(m_display);
    const auto grabOne = [&](unsigned mask) {
        XGrabKey(m_display, hotkey.keycode, mask, root, True, GrabModeAsync, GrabModeAsync);
    };
    X11ErrorTrap trap(m_display);
    grabOne(hotkey.required);
    if (trap.sync() != 0)
        return false;
    hotkey.optional = m_keys.modifierMask() & ~hotkey.required;
    forEachCombination(hotkey.required, hotkey.optional, grabOne);
    hotkey.combinationTaken = trap.sync() != 0;
    if (!hotkey.combinationTaken)
        return true;
    // Some combinations are taken: grab again one by one (our own grabs are merely renewed)
    // to know how many.
    int taken = 0;
    forEachCombination(hotkey.required, hotkey.optional, [&](unsigned mask) {
        grabOne(mask);
        taken += trap.sync() != 0 ? 1 : 0;
    });
    qCDebug(lcX11) << "keycode" << hotkey.keycode << "has" << taken
                   << "modifier combinations held by another client";
    return true;
}

void X11HotkeyRegistry::ungrab(const Hotkey& hotkey)
{
    forEachCombination(hotkey.required, hotkey.optional, [&](unsigned mask) {
        XUngrabKey(m_display, hotkey.keycode, mask, DefaultRootWindow(m_display));
    });
}

void X11HotkeyRegistry::unregisterAll()
{
    if (!m_display)
        return;
    for (const auto& [key, hotkey] : m_hotkeys)
        ungrab(hotkey);
    m_hotkeys.clear();
    XSync(m_display, False);
}

// A new keyboard or modifier mapping can move the keys and the modifier bits.
void X11HotkeyRegistry::regrabAll()
{
    for (const auto& [key, hotkey] : m_hotkeys)
        ungrab(hotkey);
    m_keys.load(m_display);
    for (auto& [key, hotkey] : m_hotkeys) {
        hotkey.keycode = m_keys.keycodeForVk(key.first);
        if (hotkey.keycode == 0 || !grab(hotkey))
            hotkey.keycode = 0; // kept, but it cannot fire until a mapping brings it back
    }
}

void X11HotkeyRegistry::watchConnection()
{
    if (!m_notifier) {
        listenToRawPresses();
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

void X11HotkeyRegistry::listenToRawPresses()
{
    int event = 0;
    int error = 0;
    // Since 2.1 raw events come while another client grabs the keyboard.
    int major = 2;
    int minor = 1;
    if (!XQueryExtension(m_display, "XInputExtension", &m_xiOpcode, &event, &error) ||
        XIQueryVersion(m_display, &major, &minor) != Success || major * 10 + minor < 21) {
        m_xiOpcode = -1;
        return;
    }
    unsigned char bits[XIMaskLen(XI_RawKeyPress)] = {};
    XISetMask(bits, XI_RawKeyPress);
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
    XISelectEvents(m_display, DefaultRootWindow(m_display), &mask, 1);
}

// The hotkey whose modifiers are all down; of two on the same key, the one that asks more
// (Ctrl+Shift+T before Ctrl+T).
const X11HotkeyRegistry::Hotkey* X11HotkeyRegistry::match(int keycode, unsigned state) const
{
    const Hotkey* best = nullptr;
    for (const auto& [key, hotkey] : m_hotkeys) {
        if (hotkey.keycode != keycode || (state & hotkey.required) != hotkey.required)
            continue;
        if (!best || std::popcount(hotkey.required) > std::popcount(best->required))
            best = &hotkey;
    }
    return best;
}

// A hotkey a raw press may fire when no grab of ours got the press. Only one without
// modifiers (a raw event does not tell them), and only while no other client holds a
// combination of the key, which could be the press that went elsewhere.
const X11HotkeyRegistry::Hotkey* X11HotkeyRegistry::matchUngrabbed(int keycode) const
{
    for (const auto& [key, hotkey] : m_hotkeys)
        if (hotkey.keycode == keycode && hotkey.required == 0 && !hotkey.combinationTaken)
            return &hotkey;
    return nullptr;
}

void X11HotkeyRegistry::processEvents()
{
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        handleEvent(event);
    }
    if (!m_unanswered.empty())
        fireUngrabbedPresses();
}

void X11HotkeyRegistry::handleEvent(XEvent& event)
{
    if (event.type == MappingNotify && event.xmapping.request != MappingPointer) {
        regrabAll();
        return;
    }
    if (event.type == GenericEvent && event.xcookie.extension == m_xiOpcode &&
        XGetEventData(m_display, &event.xcookie)) {
        if (event.xcookie.evtype == XI_RawKeyPress) {
            const int keycode = static_cast<const XIRawEvent*>(event.xcookie.data)->detail;
            if (matchUngrabbed(keycode))
                m_unanswered.push_back(keycode);
        }
        XFreeEventData(m_display, &event.xcookie);
        return;
    }
    if (event.type != KeyPress)
        return;
    const int keycode = static_cast<int>(event.xkey.keycode);
    if (auto raw = std::find(m_unanswered.begin(), m_unanswered.end(), keycode);
        raw != m_unanswered.end())
        m_unanswered.erase(raw);
    const Hotkey* hotkey = match(keycode, event.xkey.state & kModifierBits);
    if (!hotkey)
        return;
    // The action may register or unregister hotkeys, which changes the map.
    const std::function<void()> action = hotkey->action;
    action();
}

// The server handles a key press whole, raw event and core event, before it answers a later
// request: after a round trip, a raw press without its core press went to no grab of ours.
void X11HotkeyRegistry::fireUngrabbedPresses()
{
    XSync(m_display, False);
    while (XEventsQueued(m_display, QueuedAlready) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        handleEvent(event);
    }
    const std::vector<int> presses = std::exchange(m_unanswered, {});
    for (int keycode : presses) {
        const Hotkey* hotkey = matchUngrabbed(keycode);
        if (!hotkey)
            continue;
        const std::function<void()> action = hotkey->action;
        action();
    }
}

} // namespace vorlen
