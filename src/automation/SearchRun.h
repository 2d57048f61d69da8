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
// rows are handed out in chunks in scan order; whoever finds a match publishes it and every
// thread stops at the first row after it, so the first match in scan order wins no matter
// which thread finds it first.
//
// With the bound in use, a chunk is searched in strips of columns, each strip top to bottom
// with the near-pixel counts of just the picture's height of rows kept, so that a search
// needs a few pages of scratch whatever the screen's size (fresh pages cost a fault each).
class SearchRun {
public:
    // The rectangle must lie on the frame and hold the picture.
    SearchRun(const KernelSet& kernels, const ScreenFrame& frame, SearchRect rect,
              const MatchPlan& plan, MatchScratch& scratch);

    PicturePoint run(int threads);

private:
    static constexpr int kChunkRows = 8;
    // A bound chunk first counts the picture's height of rows above its own: tall chunks
    // keep that share small.
    static constexpr int kBoundChunkRows = 128;
    static constexpr int kStripPlaces = 256;

    void prepareScratch(int threads);
    void scanChunks(int part);
    int64_t scanChunkWithBound(int y0, int yEnd, int part);
    void countRow(int y, int x0, int places, int part, uint16_t* out);
    int scanPlaces(int y, int x0, int count, const uint16_t* counts);
    int lastVectorX(int y) const;
    void publish(int64_t place);

    const KernelSet& m_kernels;
    const ScreenFrame& m_frame;
    const SearchRect m_rect;
    const MatchPlan& m_plan;
    MatchScratch& m_scratch;
    const int m_xLast;
    const int m_yLast;
    const int m_candidatesPerRow;
    const int m_chunkRows;
    size_t m_countStride = 0;
    std::atomic<int> m_nextChunk{0};
    std::atomic<int64_t> m_best;
};

} // namespace vorlen
