#pragma once
#include <cstdint>
#include <functional>

namespace vorlen {

// A view of a grabbed screen: 32-bit pixels 0xXXRRGGBB, rows `stride` pixels apart.
struct ScreenFrame {
    int width = 0;
    int height = 0;
    int stride = 0;
    const uint32_t* pixels = nullptr;
};

// The primary screen's pixels. Safe to call from several threads at once.
class ScreenGrabber {
public:
    virtual ~ScreenGrabber() = default;
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    // Grabs the screen and lends the frame to `use` for the duration of the call.
    // Returns false (without calling `use`) when the screen cannot be read.
    virtual bool withFrame(const std::function<void(const ScreenFrame&)>& use) = 0;
};

} // namespace vorlen
