#include "KernelSet.h"

#include <algorithm>
#include <bit>
#include <immintrin.h>

// Only these functions use AVX2; they run after the processor has been asked.
#define VORLEN_AVX2 __attribute__((target("avx2")))

namespace vorlen {

namespace {

VORLEN_AVX2 inline __m256i load8(const uint32_t* at)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

VORLEN_AVX2 inline uint32_t laneBits8(__m256i mask)
{
    return uint32_t(_mm256_movemask_ps(_mm256_castsi256_ps(mask)));
}

VORLEN_AVX2 inline uint32_t laneBits16(__m256i mask)
{
    const __m128i packed =
        _mm_packs_epi16(_mm256_castsi256_si128(mask), _mm256_extracti128_si256(mask, 1));
    return uint32_t(_mm_movemask_epi8(packed));
}

// All-ones in the lanes whose red, green and blue are within tolerance of colour. The
// tolerance carries 0xff in the unused top byte, so that byte never decides.
VORLEN_AVX2 inline __m256i nearMask(__m256i screen, __m256i color, __m256i tolerance)
{
    const __m256i diff =
        _mm256_or_si256(_mm256_subs_epu8(screen, color), _mm256_subs_epu8(color, screen));
    return _mm256_cmpeq_epi32(_mm256_subs_epu8(diff, tolerance), _mm256_setzero_si256());
}

template <bool Tolerant>
VORLEN_AVX2 inline __m256i stepHits(const uint32_t* at, const MatchPlan& plan, int k,
                                    __m256i tolerance)
{
    const __m256i screen = load8(at + plan.offsets[size_t(k)]);
    if constexpr (Tolerant)
        return nearMask(screen, _mm256_set1_epi32(int(plan.colors[size_t(k)])), tolerance);
    else
        return _mm256_cmpeq_epi32(_mm256_or_si256(screen, tolerance),
                                  _mm256_set1_epi32(int(plan.colorsWithTop[size_t(k)])));
}

// Eight neighbouring places at once: one vector compare per picture pixel, hits counted
// per lane, stopped once every lane is decided (rejected or accepted).
template <bool Tolerant>
VORLEN_AVX2 inline uint32_t verify8(const uint32_t* at, const MatchPlan& plan, uint32_t live)
{
    const __m256i tolerance = _mm256_set1_epi32(int(Tolerant ? plan.deltaPixel : 0xff000000u));
    const __m256i bits = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
    const __m256i alive =
        _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(int(live)), bits), bits);
    // Lanes not asked about start hopelessly behind: rejected at once, never accepted.
    __m256i hits = _mm256_andnot_si256(alive, _mm256_set1_epi32(-(1 << 30)));
    const __m256i acceptAbove = _mm256_set1_epi32(plan.required - 1);
    const int n = plan.pixelCount;
    // Until budget + 1 steps have run no lane can be rejected, so do not look before that.
    const int interval = plan.budget == 0 ? 1 : 4;
    int next = std::min(plan.budget + 1, plan.required);
    int k = 0;
    for (;;) {
        for (const int until = std::min(next, n); k < until; ++k)
            hits = _mm256_sub_epi32(hits, stepHits<Tolerant>(at, plan, k, tolerance));
        const __m256i accepted = _mm256_cmpgt_epi32(hits, acceptAbove);
        if (k >= n)
            return laneBits8(accepted) & live;
        const __m256i rejected = _mm256_cmpgt_epi32(_mm256_set1_epi32(k - plan.budget), hits);
        if (laneBits8(_mm256_or_si256(accepted, rejected)) == 0xff)
            return laneBits8(accepted) & live;
        next = k + interval;
    }
}

// The bound of 16 neighbouring places at once, summed in saturating 16-bit lanes.
VORLEN_AVX2 inline uint32_t bound16(const uint16_t* counts, size_t countStride,
                                    const MatchPlan& plan, uint32_t live)
{
    const __m256i limit = _mm256_set1_epi16(short(plan.budget + 1));
    __m256i sum = _mm256_setzero_si256();
    for (int r = 0; r < plan.height; ++r) {
        const __m256i near =
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(counts + size_t(r) * countStride));
        const __m256i tooFew =
            _mm256_subs_epu16(_mm256_set1_epi16(short(plan.mustNear[size_t(r)])), near);
        const __m256i tooMany =
            _mm256_subs_epu16(near, _mm256_set1_epi16(short(plan.nearCeiling[size_t(r)])));
        // At most one of the two is non-zero, since mustNear never exceeds nearCeiling.
        sum = _mm256_adds_epu16(sum, _mm256_or_si256(tooFew, tooMany));
        if ((r & 7) == 7) {
            const uint32_t over = laneBits16(_mm256_cmpeq_epi16(_mm256_max_epu16(sum, limit), sum));
            if (((over | ~live) & 0xffffu) == 0xffffu)
                return 0;
        }
    }
    const uint32_t over = laneBits16(_mm256_cmpeq_epi16(_mm256_max_epu16(sum, limit), sum));
    return ~over & live & 0xffffu;
}

VORLEN_AVX2 inline uint32_t firstLanes(int count)
{
    return count >= 16 ? 0xffffu : (1u << count) - 1;
}

template <bool Tolerant>
VORLEN_AVX2 int firstMatchAvx2(const uint32_t* at, int count, const MatchPlan& plan,
                               const uint16_t* counts, size_t countStride)
{
    if (counts) {
        for (int i = 0; i < count; i += 16) {
            const uint32_t kept = bound16(counts + i, countStride, plan, firstLanes(count - i));
            for (int half = 0; half < 2; ++half)
                if (const uint32_t lanes = kept >> (8 * half) & 0xffu)
                    if (const uint32_t hit = verify8<Tolerant>(at + i + 8 * half, plan, lanes))
                        return i + 8 * half + std::countr_zero(hit);
        }
        return -1;
    }
    const __m256i tolerance = _mm256_set1_epi32(int(Tolerant ? plan.deltaPixel : 0xff000000u));
    for (int i = 0; i < count; i += 8) {
        uint32_t live = firstLanes(count - i) & 0xffu;
        // Without a budget the rarest pixel and its neighbour reject nearly every place:
        // test them first for all eight, and look further only where both matched.
        if (plan.budget == 0) {
            __m256i hits = stepHits<Tolerant>(at + i, plan, 0, tolerance);
            if (plan.pixelCount > 1)
                hits = _mm256_and_si256(hits, stepHits<Tolerant>(at + i, plan, 1, tolerance));
            live &= laneBits8(hits);
            if (!live)
                continue;
        }
        if (const uint32_t hit = verify8<Tolerant>(at + i, plan, live))
            return i + std::countr_zero(hit);
    }
    return -1;
}

int firstMatch(const uint32_t* at, int count, const MatchPlan& plan, const uint16_t* counts,
               size_t countStride)
{
    return plan.exactColors ? firstMatchAvx2<false>(at, count, plan, counts, countStride)
                            : firstMatchAvx2<true>(at, count, plan, counts, countStride);
}

VORLEN_AVX2 void nearCountsAvx2(const uint32_t* row, int count, const MatchPlan& plan,
                                uint8_t* flags, uint16_t* out)
{
    const int pixels = count + plan.width - 1;
    const __m256i dominant = _mm256_set1_epi32(int(plan.dominant));
    const __m256i tolerance = _mm256_set1_epi32(int(plan.deltaPixel));
    // packs interleaves the 128-bit halves; this puts the 32 flags back in pixel order.
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    const __m256i one = _mm256_set1_epi8(1);
    int i = 0;
    for (; i + 32 <= pixels; i += 32) {
        const __m256i m0 = nearMask(load8(row + i), dominant, tolerance);
        const __m256i m1 = nearMask(load8(row + i + 8), dominant, tolerance);
        const __m256i m2 = nearMask(load8(row + i + 16), dominant, tolerance);
        const __m256i m3 = nearMask(load8(row + i + 24), dominant, tolerance);
        const __m256i bytes =
            _mm256_packs_epi16(_mm256_packs_epi32(m0, m1), _mm256_packs_epi32(m2, m3));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(flags + i),
                            _mm256_and_si256(_mm256_permutevar8x32_epi32(bytes, order), one));
    }
    for (; i < pixels; ++i)
        flags[i] = pixelMatches(row[i], plan.dominant, plan.deltaPixel) ? 1 : 0;
    windowSums(flags, count, plan.width, out);
}

} // namespace

const KernelSet* avx2Kernels()
{
    static const bool supported = __builtin_cpu_supports("avx2");
    static const KernelSet kernels{"avx2", firstMatch, nearCountsAvx2};
    return supported ? &kernels : nullptr;
}

} // namespace vorlen
