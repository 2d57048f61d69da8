#include "SearchRun.h"
#include "ParallelRun.h"

#include <algorithm>
#include <limits>

namespace vorlen {

namespace {

constexpr int64_t kNone = std::numeric_limits<int64_t>::max();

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
      m_chunkRows(plan.useBound ? kBoundChunkRows : kChunkRows), m_best(kNone)
{
}

PicturePoint SearchRun::run(int threads)
{
    prepareScratch(threads);
    runInParallel(threads, [this](int part) { scanChunks(part); });
    const int64_t best = m_best.load();
    if (best == kNone)
        return {};
    return {int(uint32_t(best)), int(best >> 32)};
}

void SearchRun::prepareScratch(int threads)
{
    if (!m_plan.useBound)
        return;
    if (int(m_scratch.flags.size()) < threads) {
        m_scratch.flags.resize(size_t(threads));
        m_scratch.nearCounts.resize(size_t(threads));
    }
    // Bound kernels read 16 counts at a time, possibly past the strip's last place.
    m_countStride = size_t(kStripPlaces + 16 + 15) / 16 * 16;
    // Each counted row is kept twice, at its slot and a picture height further on, so that
    // the rows of any place are contiguous wherever the ring stands.
    const size_t counts = m_countStride * size_t(2 * m_plan.height);
    const size_t flags = size_t(kStripPlaces + m_plan.width + 32);
    for (int part = 0; part < threads; ++part) {
        if (m_scratch.nearCounts[size_t(part)].size() < counts)
            m_scratch.nearCounts[size_t(part)].resize(counts);
        if (m_scratch.flags[size_t(part)].size() < flags)
            m_scratch.flags[size_t(part)].resize(flags);
    }
}

void SearchRun::publish(int64_t place)
{
    int64_t best = m_best.load(std::memory_order_relaxed);
    while (place < best && !m_best.compare_exchange_weak(best, place))
        ;
}

void SearchRun::scanChunks(int part)
{
    for (;;) {
        const int y0 =
            m_rect.y1 + m_nextChunk.fetch_add(1, std::memory_order_relaxed) * m_chunkRows;
        if (y0 > m_yLast)
            return;
        const int yEnd = std::min(y0 + m_chunkRows, m_yLast + 1);
        if (m_plan.useBound) {
            const int64_t found = scanChunkWithBound(y0, yEnd, part);
            if (found != kNone) {
                publish(found);
                return;
            }
            continue;
        }
        for (int y = y0; y < yEnd; ++y) {
            // A match already found above this row wins over anything here.
            if (placeKey(y, 0) > m_best.load(std::memory_order_relaxed))
                return;
            const int x = scanPlaces(y, m_rect.x1, m_candidatesPerRow, nullptr);
            if (x >= 0) {
                publish(placeKey(y, x));
                // Later chunks lie below this match.
                return;
            }
        }
    }
}

int64_t SearchRun::scanChunkWithBound(int y0, int yEnd, int part)
{
    uint16_t* ring = m_scratch.nearCounts[size_t(part)].data();
    const int height = m_plan.height;
    const auto slot = [&](int row) { return ring + size_t(row % height) * m_countStride; };
    int64_t best = kNone;
    for (int x0 = m_rect.x1; x0 <= m_xLast; x0 += kStripPlaces) {
        const int places = std::min(kStripPlaces, m_xLast - x0 + 1);
        // Strips to the right only matter above a match found in this chunk.
        const int rowsEnd = best == kNone ? yEnd : int(best >> 32);
        if (rowsEnd <= y0)
            break;
        for (int r = y0; r < y0 + height - 1; ++r)
            countRow(r, x0, places, part, slot(r));
        for (int y = y0; y < rowsEnd; ++y) {
            if (placeKey(y, 0) > m_best.load(std::memory_order_relaxed))
                return best;
            countRow(y + height - 1, x0, places, part, slot(y + height - 1));
            const int x = scanPlaces(y, x0, places, slot(y));
            if (x >= 0) {
                best = std::min(best, placeKey(y, x));
                break;
            }
        }
    }
    return best;
}

void SearchRun::countRow(int y, int x0, int places, int part, uint16_t* out)
{
    const uint32_t* row = m_frame.pixels + size_t(y) * size_t(m_frame.stride) + size_t(x0);
    m_kernels.nearCounts(row, places, m_plan, m_scratch.flags[size_t(part)].data(), out);
    // The second copy, so that the picture's rows from any slot on lie one after another.
    std::copy_n(out, places, out + size_t(m_plan.height) * m_countStride);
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

int SearchRun::scanPlaces(int y, int x0, int count, const uint16_t* counts)
{
    const uint32_t* at = m_frame.pixels + size_t(y) * size_t(m_frame.stride) + size_t(x0);
    // The kernel reads groups of 8 places; near the frame's end the last group could read
    // past it, so the places from there on go to the scalar kernel.
    const int lastVector = lastVectorX(y);
    const int groups = lastVector < x0 ? 0 : (lastVector - x0) / 8 + 1;
    const int vectorPlaces = std::min(count, groups * 8);
    const int hit = m_kernels.firstMatch(at, vectorPlaces, m_plan, counts, m_countStride);
    if (hit >= 0)
        return x0 + hit;
    if (vectorPlaces == count)
        return -1;
    const int tail =
        scalarKernels().firstMatch(at + vectorPlaces, count - vectorPlaces, m_plan,
                                   counts ? counts + vectorPlaces : nullptr, m_countStride);
    return tail >= 0 ? x0 + vectorPlaces + tail : -1;
}

} // namespace vorlen
