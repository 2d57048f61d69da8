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

uint32_t verify8Scalar(const uint32_t* at, const MatchPlan& plan, uint32_t live)
{
    uint32_t matched = 0;
    for (int lane = 0; lane < 8; ++lane)
        if ((live >> lane & 1) && matchesAt(at + lane, plan))
            matched |= 1u << lane;
    return matched;
}

uint32_t bound16Scalar(const uint16_t* counts, size_t countStride, const MatchPlan& plan,
                       uint32_t live)
{
    uint32_t kept = 0;
    for (int lane = 0; lane < 16; ++lane) {
        if (!(live >> lane & 1))
            continue;
        int bound = 0;
        for (int r = 0; r < plan.height && bound <= plan.budget; ++r) {
            const int near = counts[size_t(r) * countStride + size_t(lane)];
            const int mustNear = plan.mustNear[size_t(r)];
            const int ceiling = plan.nearCeiling[size_t(r)];
            bound += near < mustNear ? mustNear - near : near > ceiling ? near - ceiling : 0;
        }
        if (bound <= plan.budget)
            kept |= 1u << lane;
    }
    return kept;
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
    static const KernelSet kernels{"scalar", verify8Scalar, bound16Scalar, nearCountsScalar};
    return kernels;
}

const KernelSet& fastestKernels()
{
    const KernelSet* avx2 = avx2Kernels();
    return avx2 ? *avx2 : scalarKernels();
}

} // namespace vorlen
