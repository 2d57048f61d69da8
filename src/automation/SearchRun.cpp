#include "SearchRun.h"
#include "ParallelRun.h"

#include <algorithm>
#include <limits>

namespace vorlen {

namespace {

constexpr int kNearRowsPerBlock = 16;

int64_t placeKey(int y, int x)
{
    return int64_t(y) << 32 | int64_t(uint32_t(x));
}

} // namespace

SearchRun::SearchRun(const KernelSet& kernels, const ScreenFrame& frame, SearchRect rect,
                     const MatchPlan& plan, MatchScratch& scratch)
    : m_kernels(kernels), m_frame(frame), m_rect(rect), m_plan(plan), m_scratch(scratch),
      m_xLast(rect.x2 - plan.width), m_yLast(rect.y2 - plan.height),
      m_candidatesPerRow(rect.x2 - plan.width - rect.x1 + 1),
      m_best(std::numeric_limits<int64_t>::max())
{
}

PicturePoint SearchRun::run(int threads)
{
    prepareScratch(threads);
    if (m_plan.useBound)
        runInParallel(threads, [this, threads](int part) { countNearPixels(part, threads); });
    runInParallel(threads, [this](int) { scanChunks(); });
    const int64_t best = m_best.load();
    if (best == std::numeric_limits<int64_t>::max())
        return {};
    return {int(uint32_t(best)), int(best >> 32)};
}

void SearchRun::prepareScratch(int threads)
{
    if (int(m_scratch.flags.size()) < threads)
        m_scratch.flags.resize(size_t(threads));
    if (!m_plan.useBound)
        return;
    // Bound kernels read 16 counts at a time, possibly past the last candidate.
    m_countStride = size_t(m_candidatesPerRow + 16 + 15) / 16 * 16;
    const size_t counts = m_countStride * size_t(m_rect.height());
    if (m_scratch.nearCounts.size() < counts)
        m_scratch.nearCounts.resize(counts);
    const size_t flags = size_t(m_candidatesPerRow + m_plan.width + 32);
    for (int part = 0; part < threads; ++part)
        if (m_scratch.flags[size_t(part)].size() < flags)
            m_scratch.flags[size_t(part)].resize(flags);
}

void SearchRun::countNearPixels(int part, int parts)
{
    uint8_t* flags = m_scratch.flags[size_t(part)].data();
    const int rows = m_rect.height();
    for (int block = part * kNearRowsPerBlock; block < rows; block += parts * kNearRowsPerBlock) {
        for (int r = block; r < std::min(rows, block + kNearRowsPerBlock); ++r) {
            const uint32_t* row =
                m_frame.pixels + size_t(m_rect.y1 + r) * size_t(m_frame.stride) + size_t(m_rect.x1);
            m_kernels.nearCounts(row, m_candidatesPerRow, m_plan, flags,
                                 m_scratch.nearCounts.data() + size_t(r) * m_countStride);
        }
    }
}

void SearchRun::scanChunks()
{
    for (;;) {
        const int y0 = m_rect.y1 + m_nextChunk.fetch_add(1, std::memory_order_relaxed) * kChunkRows;
        if (y0 > m_yLast)
            return;
        for (int y = y0; y < std::min(y0 + kChunkRows, m_yLast + 1); ++y) {
            // A match already found above this row wins over anything here.
            if (placeKey(y, 0) > m_best.load(std::memory_order_relaxed))
                return;
            const int x = scanRow(y);
            if (x >= 0) {
                int64_t best = m_best.load(std::memory_order_relaxed);
                const int64_t mine = placeKey(y, x);
                while (mine < best && !m_best.compare_exchange_weak(best, mine))
                    ;
                // Later chunks lie below this match.
                return;
            }
        }
    }
}

int SearchRun::lastVectorX(int y) const
{
    // The farthest pixel any step reads for the eight places from x on is
    // (y + height - 1, x + width - 1 + 7); it must not pass the frame's last pixel.
    const int64_t lastPixel = int64_t(m_frame.height - 1) * m_frame.stride + m_frame.width - 1;
    const int64_t farthestAtZero =
        int64_t(y + m_plan.height - 1) * m_frame.stride + m_plan.width - 1 + 7;
    return int(std::min<int64_t>(lastPixel - farthestAtZero, m_xLast));
}

int SearchRun::scanRow(int y)
{
    const uint32_t* at = m_frame.pixels + size_t(y) * size_t(m_frame.stride) + size_t(m_rect.x1);
    const uint16_t* counts =
        m_plan.useBound ? m_scratch.nearCounts.data() + size_t(y - m_rect.y1) * m_countStride
                        : nullptr;
    // The kernel reads groups of 8 places; near the frame's end the last group could read
    // past it, so the places from there on go to the scalar kernel.
    const int lastVector = lastVectorX(y);
    const int groups = lastVector < m_rect.x1 ? 0 : (lastVector - m_rect.x1) / 8 + 1;
    const int vectorPlaces = std::min(m_candidatesPerRow, groups * 8);
    const int hit = m_kernels.firstMatch(at, vectorPlaces, m_plan, counts, m_countStride);
    if (hit >= 0)
        return m_rect.x1 + hit;
    if (vectorPlaces == m_candidatesPerRow)
        return -1;
    const int tail =
        scalarKernels().firstMatch(at + vectorPlaces, m_candidatesPerRow - vectorPlaces, m_plan,
                                   counts ? counts + vectorPlaces : nullptr, m_countStride);
    return tail >= 0 ? m_rect.x1 + vectorPlaces + tail : -1;
}

} // namespace vorlen
