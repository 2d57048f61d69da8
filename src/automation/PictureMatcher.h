#pragma once
#include "ColorDelta.h"
#include "KernelSet.h"
#include "MatchPlan.h"
#include "PicturePoint.h"
#include "PixelImage.h"
#include "RunFilter.h"
#include "ScratchPool.h"
#include "SearchRect.h"
#include "platform/ScreenGrabber.h"

#include <optional>

namespace vorlen {

// Finds a picture on a grabbed screen: the first place in scan order (top to bottom, then
// left to right) where at least `similarity` of the picture's pixels match, a pixel
// matching when each of red, green and blue is within `delta`. Safe to call from several
// threads at once.
class PictureMatcher {
public:
    // threads 0 means one per processor core; a search uses one thread per
    // placesPerThread places it has to look at, up to that many.
    static constexpr long long kPlacesPerThread = 100000;
    explicit PictureMatcher(const KernelSet& kernels = fastestKernels(), int threads = 0,
                            long long placesPerThread = kPlacesPerThread);

    // (-1, -1) when there is no match or the picture does not fit the rectangle (clamped to
    // the frame first).
    PicturePoint find(const ScreenFrame& frame, SearchRect rect, const PixelImage& picture,
                      ColorDelta delta, double similarity);
    // The same on a freshly grabbed screen, with `rect` and `found` in desktop positions;
    // false when the screen cannot be read.
    bool findOnScreen(ScreenGrabber& screen, SearchRect rect, const PixelImage& picture,
                      ColorDelta delta, double similarity, PicturePoint& found);

private:
    // A picture worked out for frames whose rows are `stride` pixels apart.
    struct PreparedPicture {
        PreparedPicture(const PixelImage& picture, ColorDelta delta, double similarity, int stride);
        int stride;
        MatchPlan plan;
        std::optional<RunFilter> filter; // when a first pass is worth it
    };

    static bool fits(const ScreenFrame& frame, SearchRect rect, const PixelImage& picture);
    PicturePoint findPrepared(const ScreenFrame& frame, SearchRect rect,
                              const PreparedPicture& prepared);

    const KernelSet& m_kernels;
    int m_threads;
    long long m_placesPerThread;
    ScratchPool m_scratch;
};

} // namespace vorlen
