#include "Win32ScreenGrabber.h"

namespace vorlen {

Win32ScreenGrabber::~Win32ScreenGrabber()
{
    release();
}

int Win32ScreenGrabber::screenWidth() const
{
    return GetSystemMetrics(SM_CXVIRTUALSCREEN);
}

int Win32ScreenGrabber::screenHeight() const
{
    return GetSystemMetrics(SM_CYVIRTUALSCREEN);
}

DesktopOrigin Win32ScreenGrabber::origin() const
{
    return {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN)};
}

bool Win32ScreenGrabber::withFrame(const std::function<void(const ScreenFrame&)>& use)
{
    std::lock_guard lock(m_mutex);
    const DesktopOrigin at = origin();
    const int width = screenWidth();
    const int height = screenHeight();
    if (!prepare(width, height))
        return false;
    HDC screen = GetDC(nullptr);
    if (!screen)
        return false;
    // The screen's device context spans the virtual screen in its own coordinates, where the
    // primary monitor always starts at (0, 0), monitors left of or above it at negative ones:
    // copied from the virtual screen's corner, the frame's pixel (0, 0) is at origin().
    // CAPTUREBLT takes layered windows too (the indicator, a capture overlay).
    const bool copied =
        BitBlt(m_dc, 0, 0, width, height, screen, at.x, at.y, SRCCOPY | CAPTUREBLT) != FALSE;
    ReleaseDC(nullptr, screen);
    GdiFlush(); // the pixels are read directly: finish every pending drawing into them first
    if (!copied)
        return false;
    // A little-endian BGRA pixel reads as 0xAARRGGBB, which is the frame's layout.
    use(ScreenFrame{width, height, width, m_pixels});
    return true;
}

bool Win32ScreenGrabber::prepare(int width, int height)
{
    if (m_bitmap && width == m_width && height == m_height)
        return true;
    release();
    if (width <= 0 || height <= 0)
        return false;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down: row 0 is the top of the screen
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_dc = CreateCompatibleDC(nullptr);
    m_bitmap = m_dc ? CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    if (!m_bitmap || !bits) {
        release();
        return false;
    }
    m_previous = SelectObject(m_dc, m_bitmap);
    m_pixels = static_cast<uint32_t*>(bits);
    m_width = width;
    m_height = height;
    return true;
}

void Win32ScreenGrabber::release()
{
    if (m_dc && m_previous)
        SelectObject(m_dc, m_previous);
    if (m_bitmap)
        DeleteObject(m_bitmap);
    if (m_dc)
        DeleteDC(m_dc);
    m_dc = nullptr;
    m_bitmap = nullptr;
    m_previous = nullptr;
    m_pixels = nullptr;
    m_width = 0;
    m_height = 0;
}

} // namespace vorlen
