#pragma once
#include "MatchPlan.h"

#include <cstddef>
#include <cstdint>

namespace vorlen {

// The inner loops of the picture search, in one implementation per instruction set. Every
// implementation gives the same answers; they differ only in speed.
struct KernelSet {
    const char* name;
    // Of the 8 candidates whose top-left corners are at[0..7] (bit i for at + i), those set
    // in `live` where the picture matches. Every pixel a step reads for any of the 8 must
    // lie inside the frame.
    uint32_t (*verify8)(const uint32_t* at, const MatchPlan& plan, uint32_t live);
    // Of 16 candidates (bit i for counts[i]), those set in `live` whose bound on mismatches
    // stays within the budget. counts holds the near-pixel counts of the candidates' first
    // row; the following rows are countStride apart.
    uint32_t (*bound16)(const uint16_t* counts, size_t countStride, const MatchPlan& plan,
                        uint32_t live);
    // out[i] := how many of the plan.width screen pixels row[i..] are near the dominant
    // colour, for i < count. `flags` is scratch for count + plan.width bytes.
    void (*nearCounts)(const uint32_t* row, int count, const MatchPlan& plan, uint8_t* flags,
                       uint16_t* out);
};

const KernelSet& scalarKernels();
// Null when the processor lacks AVX2.
const KernelSet* avx2Kernels();
// The fastest set this processor runs.
const KernelSet& fastestKernels();

// One candidate, compared step by step until its budget is spent; shared by the kernels
// for the places their vectors cannot reach.
bool matchesAt(const uint32_t* at, const MatchPlan& plan);
// Running window sums of 0/1 flags; shared by the kernels.
void windowSums(const uint8_t* flags, int count, int width, uint16_t* out);

} // namespace vorlen
