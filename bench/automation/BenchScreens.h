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
};

BenchScreens drawBenchScreens();

} // namespace vorlen::bench
