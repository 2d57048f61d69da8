#pragma once
#include "platform/ScreenGrabber.h"

#include <cstdint>
#include <mutex>
#include <vector>

using Display = struct _XDisplay;
struct _XImage;

namespace vorlen {

// Grabs the root window through MIT-SHM into one shared segment that is created at the
// first grab and reused (creating one costs about 25 ms, a grab into it well under 1 ms);
// falls back to plain XGetImage when the server offers no shared memory (a remote display).
// Uses its own connection, one grab at a time.
class X11ScreenGrabber final : public ScreenGrabber {
public:
    X11ScreenGrabber();
    ~X11ScreenGrabber() override;
    X11ScreenGrabber(const X11ScreenGrabber&) = delete;
    X11ScreenGrabber& operator=(const X11ScreenGrabber&) = delete;

    int screenWidth() const override { return m_width; }
    int screenHeight() const override { return m_height; }
    bool withFrame(const std::function<void(const ScreenFrame&)>& use) override;

    // Whether grabs go through shared memory (after the first grab has set it up).
    bool usesSharedMemory() const;

private:
    bool attachSharedMemory();
    void detachSharedMemory();
    bool lend(_XImage* image, const std::function<void(const ScreenFrame&)>& use);

    mutable std::mutex m_mutex;
    Display* m_display = nullptr;
    unsigned long m_root = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_triedSharedMemory = false;
    _XImage* m_sharedImage = nullptr;
    int m_segmentId = -1;
    void* m_segment = nullptr;
    // Pixels of screens that are not 32-bit 0xXXRRGGBB, converted; kept for reuse.
    std::vector<uint32_t> m_converted;
};

} // namespace vorlen
