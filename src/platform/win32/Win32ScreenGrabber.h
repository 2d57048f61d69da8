#pragma once
#include "platform/ScreenGrabber.h"

#include <windows.h>

#include <cstdint>
#include <mutex>

namespace vorlen {

// Grabs the virtual screen (every monitor) with BitBlt into one top-down 32-bit DIB section, made
// at the first grab and kept while the screen keeps its size: a fresh buffer costs page faults on
// every grab. One grab at a time; the frame is valid while `use` runs.
class Win32ScreenGrabber final : public ScreenGrabber {
public:
    Win32ScreenGrabber() = default;
    ~Win32ScreenGrabber() override;
    Win32ScreenGrabber(const Win32ScreenGrabber&) = delete;
    Win32ScreenGrabber& operator=(const Win32ScreenGrabber&) = delete;

    int screenWidth() const override;
    int screenHeight() const override;
    DesktopOrigin origin() const override;
    bool withFrame(const std::function<void(const ScreenFrame&)>& use) override;

private:
    bool prepare(int width, int height);
    void release();

    std::mutex m_mutex;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
    uint32_t* m_pixels = nullptr;
    int m_width = 0;
    int m_height = 0;
};

} // namespace vorlen
