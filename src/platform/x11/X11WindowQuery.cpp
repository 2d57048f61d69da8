#include "X11WindowQuery.h"
#include "X11ErrorTrap.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <iterator>

namespace vorlen {

namespace {

// A client sits at most a few windows below its frame (openbox: frame, then the client);
// the bound keeps a hostile tree from making a search long.
constexpr int kClientSearchDepth = 4;
// More top-level windows than any desktop has; a longer list property is cut there.
constexpr long kMaxListedWindows = 4096;
// Longer titles are cut: they are compared, not shown.
constexpr long kMaxTitleBytes = 4096;

struct PropertyBytes {
    unsigned char* data = nullptr;
    unsigned long items = 0;
    int format = 0;
    ~PropertyBytes()
    {
        if (data)
            XFree(data);
    }
};

bool readProperty(Display* display, Window window, Atom property, Atom type, long maxLongs,
                  PropertyBytes& out)
{
    Atom actualType = None;
    unsigned long after = 0;
    return XGetWindowProperty(display, window, property, 0, maxLongs, False, type, &actualType,
                              &out.format, &out.items, &after, &out.data) == Success &&
           out.data && actualType != None;
}

std::string latin1ToUtf8(const unsigned char* text, size_t size)
{
    std::string out;
    for (size_t i = 0; i < size; ++i) {
        const unsigned char c = text[i];
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

} // namespace

X11WindowQuery::X11WindowQuery() = default;

// On the first query: a replay that follows no window, or a recording that tags none, never
// pays for the connection. Called under m_mutex.
bool X11WindowQuery::connected()
{
    if (m_tried)
        return m_display != nullptr;
    m_tried = true;
    m_display = XOpenDisplay(nullptr);
    if (!m_display)
        return false;
    m_root = DefaultRootWindow(m_display);
    // One round trip for all the atoms.
    char* names[] = {const_cast<char*>("WM_STATE"), const_cast<char*>("_NET_CLIENT_LIST_STACKING"),
                     const_cast<char*>("_NET_CLIENT_LIST"), const_cast<char*>("_NET_WM_NAME"),
                     const_cast<char*>("UTF8_STRING")};
    Atom atoms[std::size(names)] = {};
    XInternAtoms(m_display, names, int(std::size(names)), False, atoms);
    m_wmState = atoms[0];
    m_clientListStacking = atoms[1];
    m_clientList = atoms[2];
    m_netWmName = atoms[3];
    m_utf8String = atoms[4];
    return true;
}

X11WindowQuery::~X11WindowQuery()
{
    if (m_display)
        XCloseDisplay(m_display);
}

bool X11WindowQuery::hasState(unsigned long window)
{
    PropertyBytes state;
    return readProperty(m_display, window, m_wmState, AnyPropertyType, 2, state);
}

unsigned long X11WindowQuery::clientOf(unsigned long window)
{
    // Breadth first, as a window manager's frame holds its client near the top.
    std::vector<Window> level{window};
    for (int depth = 0; depth <= kClientSearchDepth && !level.empty(); ++depth) {
        std::vector<Window> next;
        for (const Window candidate : level) {
            if (hasState(candidate))
                return candidate;
            Window root = 0;
            Window parent = 0;
            Window* children = nullptr;
            unsigned int count = 0;
            if (!XQueryTree(m_display, candidate, &root, &parent, &children, &count))
                continue;
            next.insert(next.end(), children, children + count);
            if (children)
                XFree(children);
        }
        level = std::move(next);
    }
    return 0;
}

unsigned long X11WindowQuery::frameOf(unsigned long window)
{
    Window current = window;
    for (int depth = 0; depth <= kClientSearchDepth; ++depth) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, current, &root, &parent, &children, &count))
            return 0;
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            return current;
        current = parent;
    }
    return 0;
}

std::string X11WindowQuery::titleOf(unsigned long client)
{
    PropertyBytes name;
    if (readProperty(m_display, client, m_netWmName, m_utf8String, kMaxTitleBytes / 4, name) &&
        name.format == 8)
        return std::string(reinterpret_cast<const char*>(name.data), name.items);
    PropertyBytes legacy;
    if (readProperty(m_display, client, XA_WM_NAME, AnyPropertyType, kMaxTitleBytes / 4, legacy) &&
        legacy.format == 8)
        return latin1ToUtf8(legacy.data, legacy.items);
    return {};
}

std::optional<WindowInfo> X11WindowQuery::describe(unsigned long client, unsigned long frame)
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(m_display, frame, &attributes) || attributes.map_state != IsViewable)
        return std::nullopt;
    WindowInfo info;
    XClassHint hint{};
    if (XGetClassHint(m_display, client, &hint)) {
        if (hint.res_class)
            info.windowClass = hint.res_class;
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    info.title = titleOf(client);
    // A root child's place is relative to the root; its size leaves out its border.
    info.x = attributes.x;
    info.y = attributes.y;
    info.width = attributes.width + 2 * attributes.border_width;
    info.height = attributes.height + 2 * attributes.border_width;
    return info;
}

std::vector<unsigned long> X11WindowQuery::windowList(unsigned long property)
{
    std::vector<unsigned long> windows;
    PropertyBytes list;
    if (readProperty(m_display, m_root, property, XA_WINDOW, kMaxListedWindows, list) &&
        list.format == 32) {
        const auto* ids = reinterpret_cast<const unsigned long*>(list.data);
        windows.assign(ids, ids + list.items);
    }
    return windows;
}

std::optional<WindowInfo> X11WindowQuery::windowAt(int x, int y)
{
    std::lock_guard lock(m_mutex);
    if (!connected())
        return std::nullopt;
    X11ErrorTrap trap(m_display);
    int localX = 0;
    int localY = 0;
    Window child = 0;
    // The child of the root under the point, topmost first: a window manager's frame.
    if (!XTranslateCoordinates(m_display, m_root, m_root, x, y, &localX, &localY, &child) ||
        child == 0)
        return std::nullopt;
    const Window client = clientOf(child);
    std::optional<WindowInfo> info;
    if (client != 0)
        info = describe(client, child);
    return trap.sync() == 0 ? info : std::nullopt;
}

std::vector<WindowInfo> X11WindowQuery::topLevelWindows()
{
    std::lock_guard lock(m_mutex);
    std::vector<WindowInfo> windows;
    if (!connected())
        return windows;
    X11ErrorTrap trap(m_display);
    // The window manager's lists, bottom first; without one, the root's managed children.
    std::vector<unsigned long> clients = windowList(m_clientListStacking);
    if (clients.empty())
        clients = windowList(m_clientList);
    if (clients.empty()) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(m_display, m_root, &root, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count; ++i) {
                if (const Window client = clientOf(children[i]))
                    clients.push_back(client);
            }
            if (children)
                XFree(children);
        }
    }
    std::reverse(clients.begin(), clients.end());
    for (const unsigned long client : clients) {
        const unsigned long frame = frameOf(client);
        if (frame == 0)
            continue;
        if (auto info = describe(client, frame))
            windows.push_back(std::move(*info));
        trap.sync(); // a window gone meanwhile is left out, the others are kept
    }
    return windows;
}

} // namespace vorlen
