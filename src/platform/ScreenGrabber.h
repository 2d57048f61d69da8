#pragma once
#include "DesktopOrigin.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace vorlen {

// A view of a grabbed screen: 32-bit pixels 0xXXRRGGBB, rows `stride` pixels apart.
struct ScreenFrame {
    int width = 0;
    int height = 0;
    int stride = 0;
    const uint32_t* pixels = nullptr;
};

// The whole desktop's pixels, every monitor. Safe to call from several threads at once.
class ScreenGrabber {
public:
    virtual ~ScreenGrabber() = default;
    // The grab's size in pixels; origin() tells where its top-left pixel is on the desktop.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    virtual DesktopOrigin origin() const { return {}; }
    // Grabs the screen and lends the frame to `use` for the duration of the call.
    // Returns false (without calling `use`) when the screen cannot be read.
    virtual bool withFrame(const std::function<void(const ScreenFrame&)>& use) = 0;

    // How many rows a search should grab at a time through withRows; 0 when the grabber
    // reads the whole screen as cheaply as a part (then searches use withFrame).
    virtual int stripRows() const { return 0; }
    // Grabs the screen's rows top .. top + rows - 1 and lends them to `use` as a frame of that
    // height whose first row is screen row `top`. Returns false (without calling `use`) when
    // they cannot be read. This fallback grabs the whole screen and lends the part.
    virtual bool withRows(int top, int rows, const std::function<void(const ScreenFrame&)>& use)
    {
        if (top < 0 || rows <= 0 || top + rows > screenHeight())
            return false;
        bool lent = false;
        const bool grabbed = withFrame([&](const ScreenFrame& frame) {
            if (top + rows > frame.height)
                return;
            use(ScreenFrame{frame.width, rows, frame.stride,
                            frame.pixels + size_t(top) * size_t(frame.stride)});
            lent = true;
        });
        return grabbed && lent;
    }

    // A copy of the whole screen in X screen pixels (device pixels, whatever a toolkit's
    // scale factor), rows packed; empty when the screen cannot be read.
    struct Copy {
        int width = 0;
        int height = 0;
        DesktopOrigin origin;
        std::vector<uint32_t> pixels; // 0xXXRRGGBB
    };
    Copy copyScreen()
    {
        Copy copy;
        copy.origin = origin();
        withFrame([&copy](const ScreenFrame& frame) {
            copy.width = frame.width;
            copy.height = frame.height;
            copy.pixels.resize(size_t(frame.width) * size_t(frame.height));
            for (int y = 0; y < frame.height; ++y)
                std::copy_n(frame.pixels + size_t(y) * size_t(frame.stride), frame.width,
                            copy.pixels.begin() + ptrdiff_t(y) * frame.width);
        });
        return copy;
    }
};

} // namespace vorlen
