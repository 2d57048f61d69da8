#include "X11ScreenGrabber.h"
#include "X11ErrorTrap.h"

#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/shm.h>

#include <cstdlib>

namespace vorlen {

namespace {

// A descriptor can only be handed over a local socket; sent over TCP, xcb would close the
// connection.
bool isLocalConnection(Display* display)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    return getsockname(ConnectionNumber(display), reinterpret_cast<sockaddr*>(&address), &length) ==
               0 &&
           address.ss_family == AF_UNIX;
}

} // namespace

X11ScreenGrabber::X11ScreenGrabber() = default;

void X11ScreenGrabber::connect() const
{
    // The connection and the size are set once, before any use reads them.
    std::call_once(m_connected, [this] { const_cast<X11ScreenGrabber*>(this)->open(); });
}

void X11ScreenGrabber::open()
{
    m_display = XOpenDisplay(nullptr);
    if (!m_display)
        return;
    const int screen = DefaultScreen(m_display);
    m_root = RootWindow(m_display, screen);
    m_width = DisplayWidth(m_display, screen);
    m_height = DisplayHeight(m_display, screen);
}

X11ScreenGrabber::~X11ScreenGrabber()
{
    if (!m_display)
        return;
    detachSharedMemory(m_whole);
    detachSharedMemory(m_band);
    XCloseDisplay(m_display);
}

bool X11ScreenGrabber::usesSharedMemory() const
{
    std::lock_guard lock(m_mutex);
    return m_whole.image != nullptr || m_band.image != nullptr;
}

bool X11ScreenGrabber::attachSharedMemory(SharedImage& shared, int rows)
{
    if (!XShmQueryExtension(m_display))
        return false;
    const int screen = DefaultScreen(m_display);
    auto* shm = new XShmSegmentInfo{};
    shared.image = XShmCreateImage(m_display, DefaultVisual(m_display, screen),
                                   unsigned(DefaultDepth(m_display, screen)), ZPixmap, nullptr, shm,
                                   unsigned(m_width), unsigned(rows));
    if (!shared.image) {
        delete shm;
        return false;
    }
    shared.rows = rows;
    shared.bytes = size_t(shared.image->bytes_per_line) * size_t(rows);
    // A server older than MIT-SHM 1.2 refuses the descriptor with an error, and then gets a
    // System V segment: asking its version first would cost every grabber a round trip.
    const bool attached =
        (isLocalConnection(m_display) && attachByDescriptor(shared)) || attachSystemV(shared);
    if (!attached) {
        detachSharedMemory(shared);
        return false;
    }
    shared.image->data = static_cast<char*>(shared.segment);
    return true;
}

// Memory the server maps through a descriptor is a file of its own in the kernel: the server
// writes each new page first, and our first read of the grab then maps the pages sixteen at a
// time (the kernel's fault-around), where a System V segment takes a fault for each page. On
// this kind of machine a new page costs about 10 µs, so the first grab of a whole screen costs
// us well under a millisecond instead of about 4.
bool X11ScreenGrabber::attachByDescriptor(SharedImage& shared)
{
    const int fd = memfd_create("vorlen-screen", MFD_CLOEXEC);
    if (fd < 0)
        return false;
    void* mapping = MAP_FAILED;
    if (ftruncate(fd, off_t(shared.bytes)) == 0)
        mapping = mmap(nullptr, shared.bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (mapping == MAP_FAILED) {
        close(fd);
        return false;
    }
    xcb_connection_t* connection = XGetXCBConnection(m_display);
    const xcb_shm_seg_t segment = xcb_generate_id(connection);
    // xcb sends the descriptor and closes it; the mapping stays ours.
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_shm_attach_fd_checked(connection, segment, fd, /*read_only=*/0));
    if (error || xcb_connection_has_error(connection)) {
        std::free(error);
        munmap(mapping, shared.bytes);
        return false;
    }
    shared.segment = mapping;
    auto* shm = reinterpret_cast<XShmSegmentInfo*>(shared.image->obdata);
    shm->shmseg = segment;
    shm->shmid = -1;
    shm->shmaddr = static_cast<char*>(mapping);
    shm->readOnly = False;
    return true;
}

bool X11ScreenGrabber::attachSystemV(SharedImage& shared)
{
    shared.segmentId = shmget(IPC_PRIVATE, shared.bytes, IPC_CREAT | 0600);
    if (shared.segmentId >= 0)
        shared.segment = shmat(shared.segmentId, nullptr, 0);
    if (shared.segmentId < 0 || shared.segment == reinterpret_cast<void*>(-1)) {
        shared.segment = nullptr;
        return false;
    }
    // The first search reads every page of the segment; mapping them all in one call is
    // cheaper than taking their faults one by one then. Older kernels lack it: then they fault.
    madvise(shared.segment, shared.bytes, MADV_POPULATE_WRITE);
    auto* shm = reinterpret_cast<XShmSegmentInfo*>(shared.image->obdata);
    shm->shmid = shared.segmentId;
    shm->shmaddr = static_cast<char*>(shared.segment);
    shm->readOnly = False;
    // A server on another machine refuses the attach with an X error; the trap keeps that
    // from ending the process.
    bool attached = false;
    {
        X11ErrorTrap trap(m_display);
        attached = XShmAttach(m_display, shm) && trap.sync() == 0;
    }
    // Marked for removal now, so the segment goes away with us however we end; both sides
    // stay attached until then.
    shmctl(shared.segmentId, IPC_RMID, nullptr);
    if (!attached)
        shm->shmaddr = nullptr; // nothing for the server to detach
    return attached;
}

void X11ScreenGrabber::detachSharedMemory(SharedImage& shared)
{
    if (!shared.image)
        return;
    auto* shm = reinterpret_cast<XShmSegmentInfo*>(shared.image->obdata);
    if (shm && shm->shmaddr) {
        XShmDetach(m_display, shm);
        XSync(m_display, False);
    }
    if (shared.segmentId >= 0) {
        if (shared.segment)
            shmdt(shared.segment);
        shmctl(shared.segmentId, IPC_RMID, nullptr);
    } else if (shared.segment) {
        munmap(shared.segment, shared.bytes);
    }
    shared.image->data = nullptr;
    XDestroyImage(shared.image);
    delete shm;
    shared = SharedImage{};
}

bool X11ScreenGrabber::lend(XImage* image, int rows,
                            const std::function<void(const ScreenFrame&)>& use)
{
    ScreenFrame frame{m_width, rows, 0, nullptr};
    if (image->bits_per_pixel == 32 && image->red_mask == 0xff0000 && image->green_mask == 0xff00 &&
        image->blue_mask == 0xff && image->byte_order == LSBFirst &&
        image->bytes_per_line % 4 == 0) {
        frame.stride = image->bytes_per_line / 4;
        frame.pixels = reinterpret_cast<const uint32_t*>(image->data);
    } else {
        // Deep or shallow colour: slow, but such servers are rare and it stays correct.
        m_converted.resize(size_t(m_width) * size_t(rows));
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < m_width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                auto channel = [pixel](unsigned long mask) {
                    if (!mask)
                        return 0u;
                    int shift = 0;
                    while (!(mask >> shift & 1))
                        ++shift;
                    const unsigned long top = mask >> shift;
                    return unsigned((pixel & mask) >> shift) * 255u / unsigned(top);
                };
                m_converted[size_t(y) * size_t(m_width) + size_t(x)] =
                    channel(image->red_mask) << 16 | channel(image->green_mask) << 8 |
                    channel(image->blue_mask);
            }
        frame.stride = m_width;
        frame.pixels = m_converted.data();
    }
    use(frame);
    return true;
}

bool X11ScreenGrabber::grab(SharedImage& shared, int top, int rows,
                            const std::function<void(const ScreenFrame&)>& use)
{
    if (!m_display || m_width <= 0 || top < 0 || rows <= 0 || top + rows > m_height)
        return false;
    if (shared.rows < rows && !m_sharedMemoryRefused) {
        detachSharedMemory(shared);
        m_sharedMemoryRefused = !attachSharedMemory(shared, rows);
    }
    // A grab that no longer fits the root window (the screen shrank) fails with an X error;
    // the trap turns that into a failed grab instead of the end of the process.
    XImage* image = nullptr;
    bool failed = false;
    {
        // Both requests wait for their reply, and nothing else is sent on this connection
        // between grabs: a band costs one round trip, not three more.
        X11ErrorTrap trap(m_display, X11ErrorTrap::Mode::Replies);
        if (shared.image) {
            shared.image->height = rows; // a band may be shorter than the segment
            if (XShmGetImage(m_display, m_root, shared.image, 0, top, AllPlanes))
                image = shared.image;
        } else {
            image = XGetImage(m_display, m_root, 0, top, unsigned(m_width), unsigned(rows),
                              AllPlanes, ZPixmap);
        }
        failed = trap.takeError() != 0;
    }
    const bool lent = image && !failed && lend(image, rows, use);
    if (image && image != shared.image)
        XDestroyImage(image);
    return lent;
}

bool X11ScreenGrabber::withFrame(const std::function<void(const ScreenFrame&)>& use)
{
    connect();
    std::lock_guard lock(m_mutex);
    return grab(m_whole, 0, m_height, use);
}

bool X11ScreenGrabber::withRows(int top, int rows,
                                const std::function<void(const ScreenFrame&)>& use)
{
    connect();
    std::lock_guard lock(m_mutex);
    m_bandsUsed = true;
    return grab(m_band, top, rows, use);
}

} // namespace vorlen
