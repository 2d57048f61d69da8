#pragma once
#include "platform/ScreenGrabber.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

using Display = struct _XDisplay;
struct _XImage;

namespace vorlen {

// Grabs the root window through MIT-SHM into shared memory that is made at the first grab and
// reused (a grab into it costs well under 1 ms): memory the server maps by descriptor where it
// can, a System V segment where it cannot, plain XGetImage when the server offers no shared
// memory (a remote display). Searches grab bands of rows into a second, small segment: a fresh
// process pays for every page of grab memory it touches first, and for a whole screen that is
// most of a first search's cost. Uses its own connection, opened at the first use (a replay
// without pictures never opens it), one grab at a time.
class X11ScreenGrabber final : public ScreenGrabber {
public:
    X11ScreenGrabber();
    ~X11ScreenGrabber() override;
    X11ScreenGrabber(const X11ScreenGrabber&) = delete;
    X11ScreenGrabber& operator=(const X11ScreenGrabber&) = delete;

    int screenWidth() const override
    {
        connect();
        return m_width;
    }
    int screenHeight() const override
    {
        connect();
        return m_height;
    }
    bool withFrame(const std::function<void(const ScreenFrame&)>& use) override;
    // Bands for the first search only: they spare a process that searches once the whole
    // screen's memory, while a process that searches again (a wait, a script) is better served
    // by one whole grab per search (one round trip, one match plan, both cores).
    int stripRows() const override { return m_bandsUsed.load() ? 0 : kStripRows; }
    bool withRows(int top, int rows, const std::function<void(const ScreenFrame&)>& use) override;

    // Whether grabs go through shared memory (after the first grab has set it up).
    bool usesSharedMemory() const;

private:
    void connect() const;
    void open();

    // About a megabyte of a 1920-pixel screen, nine bands for 1080 rows. Measured against 30,
    // 60 and 240 rows for the first search's CPU: fewer bands save round trips, taller ones
    // cost new pages (60 rows was best while the grab's pages faulted in one by one).
    static constexpr int kStripRows = 120;

    // One shared segment and the image that reads into it.
    struct SharedImage {
        _XImage* image = nullptr;
        int segmentId = -1; // a System V segment's; -1 for memory shared by descriptor
        void* segment = nullptr;
        size_t bytes = 0;
        int rows = 0; // the segment's capacity
    };
    bool attachSharedMemory(SharedImage& shared, int rows);
    bool attachByDescriptor(SharedImage& shared);
    bool attachSystemV(SharedImage& shared);
    void detachSharedMemory(SharedImage& shared);
    // Grabs `rows` rows from `top` (through `shared` when it is attached) and lends them.
    bool grab(SharedImage& shared, int top, int rows,
              const std::function<void(const ScreenFrame&)>& use);
    bool lend(_XImage* image, int rows, const std::function<void(const ScreenFrame&)>& use);

    mutable std::mutex m_mutex;
    mutable std::once_flag m_connected;
    Display* m_display = nullptr;
    unsigned long m_root = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_sharedMemoryRefused = false; // the server has none, or refused an attach
    SharedImage m_whole;
    SharedImage m_band;
    std::atomic<bool> m_bandsUsed{false};
    // Pixels of screens that are not 32-bit 0xXXRRGGBB, converted; kept for reuse.
    std::vector<uint32_t> m_converted;
};

} // namespace vorlen
