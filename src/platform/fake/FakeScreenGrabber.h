#pragma once
#include "platform/ScreenGrabber.h"

#include <mutex>
#include <vector>

namespace vorlen {

// A screen whose pixels the test sets.
class FakeScreenGrabber final : public ScreenGrabber {
public:
    FakeScreenGrabber(int width = 1920, int height = 1080)
        : m_width(width), m_height(height), m_pixels(size_t(width) * height, 0xff000000u)
    {
    }
    int screenWidth() const override { return m_width; }
    int screenHeight() const override { return m_height; }
    DesktopOrigin origin() const override { return m_origin; }
    // A desktop whose grab starts elsewhere than (0, 0), as a Windows virtual screen may.
    void setOrigin(DesktopOrigin origin) { m_origin = origin; }
    bool withFrame(const std::function<void(const ScreenFrame&)>& use) override
    {
        std::lock_guard lock(m_mutex);
        ++m_grabs;
        use(ScreenFrame{m_width, m_height, m_width, m_pixels.data()});
        return true;
    }
    int stripRows() const override { return m_stripRows; }
    // Searches then go through withRows, that many rows at a time.
    void setStripRows(int rows) { m_stripRows = rows; }
    void setPixels(std::vector<uint32_t> pixels)
    {
        std::lock_guard lock(m_mutex);
        m_pixels = std::move(pixels);
    }
    int grabCount() const
    {
        std::lock_guard lock(m_mutex);
        return m_grabs;
    }

private:
    int m_width;
    int m_height;
    DesktopOrigin m_origin;
    mutable std::mutex m_mutex;
    std::vector<uint32_t> m_pixels;
    int m_grabs = 0;
    int m_stripRows = 0;
};

} // namespace vorlen
