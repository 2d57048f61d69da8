#pragma once
#include "ColorDelta.h"
#include "PixelImage.h"

#include <cstdint>
#include <vector>

namespace vorlen {

// Everything the search kernels need about one picture, worked out once per search.
//
// A place matches when at least `required` of the picture's pixels match; a candidate is
// rejected as soon as more than `budget` of them have not. Pixels are compared in `steps`
// order: rarest colours first, so that wrong places run out of budget after few steps.
struct MatchPlan {
    enum class Outcome { Search, MatchesAnywhere, NeverMatches };

    Outcome outcome = Outcome::NeverMatches;
    int width = 0;
    int height = 0;
    int pixelCount = 0;
    int required = 0;
    int budget = 0;
    bool exactColors = true;
    // The tolerance as a pixel, with 0xff in the unused top byte so that byte never counts.
    uint32_t deltaPixel = 0xff000000u;

    // Step i compares the picture pixel colours[i] with the screen pixel offsets[i] past the
    // candidate's top-left corner. colorsWithTop is the same colour with the top byte set,
    // which lets an exact compare ignore the screen's unused byte with a single OR.
    std::vector<int32_t> offsets;
    std::vector<uint32_t> colors;
    std::vector<uint32_t> colorsWithTop;

    // A cheap lower bound on mismatches, from how many pixels of each screen row span are
    // near the picture's dominant colour. Per picture row: pixels that match only screen
    // pixels near it (`mustNear`) and pixels that can never match one (`far` of them); the bound
    // for a row whose span holds w near pixels is max(0, mustNear - w) + max(0, w - nearCeiling)
    // with nearCeiling = width - far.
    bool useBound = false;
    uint32_t dominant = 0;
    std::vector<uint16_t> mustNear;
    std::vector<uint16_t> nearCeiling;
};

// Works out the plan for finding `picture` on a screen whose rows are `screenStride`
// pixels apart. Similarity is the share of pixels that must match (0.9 for 90 %).
MatchPlan buildMatchPlan(const PixelImage& picture, ColorDelta delta, double similarity,
                         int screenStride);

// Whether screen pixel `screen` is within `delta` (a packed ColorDelta) of `picture` on
// each of red, green and blue; the top byte is ignored.
inline bool pixelMatches(uint32_t screen, uint32_t picture, uint32_t delta)
{
    for (int shift = 0; shift <= 16; shift += 8) {
        const int a = int(screen >> shift & 0xff);
        const int b = int(picture >> shift & 0xff);
        const int limit = int(delta >> shift & 0xff);
        if (a - b > limit || b - a > limit)
            return false;
    }
    return true;
}

} // namespace vorlen
