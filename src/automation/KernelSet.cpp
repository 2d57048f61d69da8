/*
 * Compares single places, sums sliding windows, and picks the kernel set once, on first use.
 */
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
        // Adds the flag entering the window and drops the one leaving: flags 1, 0, 1, 1 with width
        // 2 give 1, 1, 2. This reads count + width - 1 flags.
        sum += flags[i + width - 1] - flags[i - 1];
        out[i] = uint16_t(sum);
    }
}

const KernelSet& fastestKernels()
{
    static const KernelSet& chosen = avx2Kernels() ? *avx2Kernels() : scalarKernels();
    return chosen;
}

} // namespace vorlen
