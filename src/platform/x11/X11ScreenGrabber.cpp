#include "X11ScreenGrabber.h"
#include "X11ErrorTrap.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>

namespace vorlen {

X11ScreenGrabber::X11ScreenGrabber()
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
    detachSharedMemory();
    XCloseDisplay(m_display);
}

bool X11ScreenGrabber::usesSharedMemory() const
{
    std::lock_guard lock(m_mutex);
    return m_sharedImage != nullptr;
}

bool X11ScreenGrabber::attachSharedMemory()
{
    if (!XShmQueryExtension(m_display))
        return false;
    const int screen = DefaultScreen(m_display);
    auto* shm = new XShmSegmentInfo{};
    m_sharedImage = XShmCreateImage(m_display, DefaultVisual(m_display, screen),
                                    unsigned(DefaultDepth(m_display, screen)), ZPixmap, nullptr,
                                    shm, unsigned(m_width), unsigned(m_height));
    if (!m_sharedImage) {
        delete shm;
        return false;
    }
    m_segmentId = shmget(IPC_PRIVATE, size_t(m_sharedImage->bytes_per_line) * size_t(m_height),
                         IPC_CREAT | 0600);
    if (m_segmentId >= 0)
        m_segment = shmat(m_segmentId, nullptr, 0);
    if (m_segmentId < 0 || m_segment == reinterpret_cast<void*>(-1)) {
        m_segment = nullptr;
        detachSharedMemory();
        return false;
    }
    // The first search reads every page of the segment; mapping them all in one call is
    // cheaper than taking their faults one by one then. Older kernels lack it: then they fault.
    madvise(m_segment, size_t(m_sharedImage->bytes_per_line) * size_t(m_height),
            MADV_POPULATE_WRITE);
    shm->shmid = m_segmentId;
    shm->shmaddr = m_sharedImage->data = static_cast<char*>(m_segment);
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
    shmctl(m_segmentId, IPC_RMID, nullptr);
    if (!attached) {
        detachSharedMemory();
        return false;
    }
    return true;
}

void X11ScreenGrabber::detachSharedMemory()
{
    if (!m_sharedImage)
        return;
    auto* shm = reinterpret_cast<XShmSegmentInfo*>(m_sharedImage->obdata);
    if (shm && shm->shmaddr) {
        XShmDetach(m_display, shm);
        XSync(m_display, False);
    }
    if (m_segment)
        shmdt(m_segment);
    if (m_segmentId >= 0)
        shmctl(m_segmentId, IPC_RMID, nullptr);
    m_sharedImage->data = nullptr;
    XDestroyImage(m_sharedImage);
    delete shm;
    m_sharedImage = nullptr;
    m_segment = nullptr;
    m_segmentId = -1;
}

bool X11ScreenGrabber::lend(XImage* image, const std::function<void(const ScreenFrame&)>& use)
{
    ScreenFrame frame{m_width, m_height, 0, nullptr};
    if (image->bits_per_pixel == 32 && image->red_mask == 0xff0000 && image->green_mask == 0xff00 &&
        image->blue_mask == 0xff && image->byte_order == LSBFirst &&
        image->bytes_per_line % 4 == 0) {
        frame.stride = image->bytes_per_line / 4;
        frame.pixels = reinterpret_cast<const uint32_t*>(image->data);
    } else {
        // Deep or shallow colour: slow, but such servers are rare and it stays correct.
        m_converted.resize(size_t(m_width) * size_t(m_height));
        for (int y = 0; y < m_height; ++y)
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

bool X11ScreenGrabber::withFrame(const std::function<void(const ScreenFrame&)>& use)
{
    std::lock_guard lock(m_mutex);
    if (!m_display || m_width <= 0 || m_height <= 0)
        return false;
    if (!m_triedSharedMemory) {
        m_triedSharedMemory = true;
        attachSharedMemory();
    }
    // A grab that no longer fits the root window (the screen shrank) fails with an X error;
    // the trap turns that into a failed grab instead of the end of the process.
    XImage* image = nullptr;
    bool failed = false;
    {
        X11ErrorTrap trap(m_display);
        if (m_sharedImage) {
            if (XShmGetImage(m_display, m_root, m_sharedImage, 0, 0, AllPlanes))
                image = m_sharedImage;
        } else {
            image = XGetImage(m_display, m_root, 0, 0, unsigned(m_width), unsigned(m_height),
                              AllPlanes, ZPixmap);
        }
        failed = trap.sync() != 0;
    }
    const bool lent = image && !failed && lend(image, use);
    if (image && image != m_sharedImage)
        XDestroyImage(image);
    return lent;
}

} // namespace vorlen
