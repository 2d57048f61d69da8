#pragma once
#include "KernelSet.h"
#include "MatchPlan.h"
#include "PicturePoint.h"
#include "ScratchPool.h"
#include "SearchRect.h"
#include "platform/ScreenGrabber.h"

#include <atomic>
#include <cstdint>

namespace vorlen {

// One search of one picture over one frame, possibly shared by several threads. Candidate
// rows are handed out in small chunks in scan order; whoever finds a match publishes it and
// every thread stops at the first row after it, so the first match in scan order wins no
// matter which thread finds it first.
class SearchRun {
public:
    // The rectangle must lie on the frame and hold the picture.
    SearchRun(const KernelSet& kernels, const ScreenFrame& frame, SearchRect rect,
              const MatchPlan& plan, MatchScratch& scratch);

    PicturePoint run(int threads);

private:
    static constexpr int kChunkRows = 8;

    void prepareScratch(int threads);
    void countNearPixels(int part, int parts);
    void scanChunks();
    int scanRow(int y);
    int lastVectorX(int y) const;

    const KernelSet& m_kernels;
    const ScreenFrame& m_frame;
    const SearchRect m_rect;
    const MatchPlan& m_plan;
    MatchScratch& m_scratch;
    const int m_xLast;
    const int m_yLast;
    const int m_candidatesPerRow;
    size_t m_countStride = 0;
    std::atomic<int> m_nextChunk{0};
    std::atomic<int64_t> m_best;
};

} // namespace vorlen
