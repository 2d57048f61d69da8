/*
 * Portable one-place-at-a-time kernels, offered as a set of function pointers. One counts the
 * near-dominant pixels under each place of a row; the other uses such counts, when given, to
 * reject places cheaply before comparing pixels in full.
 */
#include "KernelSet.h"

namespace vorlen {

namespace {

// Sums the least misses each row's count proves: with mustNear 10, a count of 6 adds 4. Stops once
// over budget, so a larger result may be partial.
int boundAt(const uint16_t* counts, size_t countStride, const MatchPlan& plan)
{
    int bound = 0;
    for (int r = 0; r < plan.height && bound <= plan.budget; ++r) {
        const int near = counts[size_t(r) * countStride];
        const int mustNear = plan.mustNear[size_t(r)];
        const int ceiling = plan.nearCeiling[size_t(r)];
        bound += near < mustNear ? mustNear - near : near > ceiling ? near - ceiling : 0;
    }
    return bound;
}

int firstMatchScalar(const uint32_t* at, int count, const MatchPlan& plan, const uint16_t* counts,
                     size_t countStride)
{
    for (int i = 0; i < count; ++i) {
        if (counts && boundAt(counts + i, countStride, plan) > plan.budget)
            continue;
        if (matchesAt(at + i, plan))
            return i;
    }
    return -1;
}

void nearCountsScalar(const uint32_t* row, int count, const MatchPlan& plan, uint8_t* flags,
                      uint16_t* out)
{
    // The last place's window needs width - 1 more pixels: 4 places of width 3 read 6.
    const int pixels = count + plan.width - 1;
    for (int i = 0; i < pixels; ++i)
        flags[i] = pixelMatches(row[i], plan.dominant, plan.deltaPixel) ? 1 : 0;
    windowSums(flags, count, plan.width, out);
}

} // namespace

const KernelSet& scalarKernels()
{
    static const KernelSet kernels{"scalar", firstMatchScalar, nearCountsScalar};
    return kernels;
}

} // namespace vorlen
