#pragma once
#include "automation/PixelImage.h"

namespace vorlen::bench {

// Realistic 1920 × 1080 screens to search, drawn with Qt (needs a QGuiApplication).
// "Changed" variants differ only in the bottom-right corner, where the picture is cut from,
// so the picture is absent from them.
struct BenchScreens {
    PixelImage desktop;
    PixelImage desktopChanged;
    PixelImage textPage;
    PixelImage textPageChanged;
    // A plasma-fractal wallpaper: smooth gradients everywhere, no two pixels alike for long.
    // The changed one is another plasma.
    PixelImage plasma;
    PixelImage plasmaChanged;
    // A photograph-like scene: soft shapes over gradients with sensor noise. The changed one
    // has other noise.
    PixelImage photo;
    PixelImage photoChanged;
};

BenchScreens drawBenchScreens();

} // namespace vorlen::bench
