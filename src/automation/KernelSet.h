#pragma once
#include "MatchPlan.h"

#include <cstddef>
#include <cstdint>

namespace vorlen {

// The inner loops of the picture search, in one implementation per instruction set. Every
// implementation gives the same answers; they differ only in speed.
struct KernelSet {
    const char* name;
    // The first of `count` neighbouring places, at[0] .. at[count - 1] being their top-left
    // corners, where the picture matches; -1 when there is none. With `counts` (the plan's
    // bound in use), counts[i] is the near-pixel count of place i's first row and the rows
    // below follow countStride apart; places whose bound exceeds the budget are skipped.
    // Kernels read whole groups of 8 places: every pixel a step reads for at[i] with
    // i < count rounded up to a multiple of 8 must lie inside the frame.
    int (*firstMatch)(const uint32_t* at, int count, const MatchPlan& plan, const uint16_t* counts,
                      size_t countStride);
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
