#include "KernelSet.h"

namespace vorlen {

bool matchesAt(const uint32_t* at, const MatchPlan& plan)
{
    int misses = 0;
    const int n = plan.pixelCount;
    for (int k = 0; k < n; ++k) {
        if (!pixelMatches(at[plan.offsets[size_t(k)]], plan.colors[size_t(k)], plan.deltaPixel) &&
            ++misses > plan.budget)
            return false;
    }
    return true;
}

void windowSums(const uint8_t* flags, int count, int width, uint16_t* out)
{
    if (count <= 0)
        return;
    int sum = 0;
    for (int i = 0; i < width; ++i)
        sum += flags[i];
    out[0] = uint16_t(sum);
    for (int i = 1; i < count; ++i) {
        sum += flags[i + width - 1] - flags[i - 1];
        out[i] = uint16_t(sum);
    }
}

namespace {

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

int firstMatchScalar(const uint32_t* at, int count, const MatchPlan& plan,
                     const uint16_t* counts, size_t countStride)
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

const KernelSet& fastestKernels()
{
    const KernelSet* avx2 = avx2Kernels();
    return avx2 ? *avx2 : scalarKernels();
}

} // namespace vorlen
