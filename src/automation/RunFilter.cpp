#include "RunFilter.h"
#include "ParallelRun.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <limits>
#include <utility>

namespace vorlen {

namespace {

// Shorter runs would match too often to narrow anything down.
constexpr int kMinRunLength = 2;
constexpr int kKeyBits = 16;
constexpr int kRowsPerBlock = 16;
// Comparing a place in full costs a hundred or more run lookups; a filter that leaves more
// than one place in this many is worth less than the bound on plain colours.
constexpr long long kPlacesPerCandidate = 32;
constexpr long long kMinCandidates = 256;
// Room for the places of a filter that works; more is allocated only when it struggles.
constexpr size_t kReservedPlaces = 256;
constexpr uint32_t kColorMask = 0x00ffffffu;

uint64_t spread(uint64_t ends)
{
    return ends * 0x9e3779b97f4a7c15ull;
}

uint64_t endsOf(uint32_t first, uint32_t last)
{
    return uint64_t(first & kColorMask) << 32 | (last & kColorMask);
}

} // namespace

struct RunFilter::Hits {
    std::vector<int> counts;                     // per run
    std::vector<std::pair<int, int64_t>> places; // (run, place), up to the cap per run
    int flooded = 0;
};

RunFilter::RunFilter(const PixelImage& picture, const MatchPlan& plan)
{
    if (plan.outcome != MatchPlan::Outcome::Search || !plan.exactColors || plan.budget < 1)
        return;
    m_needed = plan.budget + 1;
    const int runsPerRow = (m_needed + picture.height - 1) / picture.height;
    const int length = picture.width / runsPerRow;
    if (length < kMinRunLength)
        return;
    int plainRuns = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int i = 0; i < runsPerRow; ++i) {
            Run run;
            run.x = i * length;
            run.y = y;
            run.ends = endsOf(picture.at(run.x, y), picture.at(run.x + length - 1, y));
            for (int x = run.x; x < run.x + length; ++x) {
                m_colors.push_back(picture.at(x, y) & kColorMask);
                run.plain = run.plain &&
                            m_colors.back() == m_colors[m_colors.size() - 1 - size_t(x - run.x)];
            }
            plainRuns += run.plain;
            m_runs.push_back(run);
        }
    // A run of one colour is found all over any plain area of that colour; when the others
    // are too few, the search that counts on plain colours does better.
    if (int(m_runs.size()) - plainRuns < m_needed) {
        m_runs.clear();
        m_colors.clear();
        return;
    }
    m_runLength = length;
    m_width = picture.width;
    m_height = picture.height;
    m_keyBits.assign(size_t(1) << kKeyBits >> 6, 0);
    m_table.assign(std::bit_ceil(m_runs.size() * 4), -1);
    const size_t mask = m_table.size() - 1;
    for (int r = 0; r < int(m_runs.size()); ++r) {
        Run& run = m_runs[size_t(r)];
        if (run.plain)
            continue;
        const uint64_t h = spread(run.ends);
        m_keyBits[h >> (64 - kKeyBits) >> 6] |= uint64_t(1) << (h >> (64 - kKeyBits) & 63);
        // Runs with the same ends share a slot and are chained.
        for (size_t slot = size_t(h >> 20) & mask;; slot = (slot + 1) & mask) {
            int& head = m_table[slot];
            if (head < 0 || m_runs[size_t(head)].ends == run.ends) {
                run.nextSameEnds = head;
                head = r;
                break;
            }
        }
    }
}

int RunFilter::findEnds(uint64_t ends) const
{
    const size_t mask = m_table.size() - 1;
    for (size_t slot = size_t(spread(ends) >> 20) & mask;; slot = (slot + 1) & mask) {
        const int head = m_table[slot];
        if (head < 0 || m_runs[size_t(head)].ends == ends)
            return head;
    }
}

void RunFilter::scanRows(const ScreenFrame& frame, SearchRect rect, int part, int parts, int cap,
                         std::atomic<bool>& giveUp, Hits& hits) const
{
    const int xLast = rect.x2 - m_width;
    const int yLast = rect.y2 - m_height;
    const int length = m_runLength;
    const int floodLimit = int(std::count_if(m_runs.begin(), m_runs.end(),
                                             [](const Run& run) { return !run.plain; })) -
                           m_needed;
    for (int block = rect.y1 + part * kRowsPerBlock; block < rect.y2;
         block += parts * kRowsPerBlock) {
        for (int y = block; y < std::min(rect.y2, block + kRowsPerBlock); ++y) {
            if (giveUp.load(std::memory_order_relaxed))
                return;
            const uint32_t* row = frame.pixels + size_t(y) * size_t(frame.stride);
            for (int x = rect.x1; x <= rect.x2 - length; ++x) {
                const uint64_t ends = endsOf(row[x], row[x + length - 1]);
                const uint64_t key = spread(ends) >> (64 - kKeyBits);
                if (!(m_keyBits[key >> 6] >> (key & 63) & 1))
                    continue;
                for (int r = findEnds(ends); r >= 0; r = m_runs[size_t(r)].nextSameEnds) {
                    const Run& run = m_runs[size_t(r)];
                    const int px = x - run.x;
                    const int py = y - run.y;
                    if (px < rect.x1 || px > xLast || py < rect.y1 || py > yLast)
                        continue;
                    const uint32_t* colors = m_colors.data() + size_t(r) * size_t(length);
                    int i = 1;
                    while (i < length - 1 && (row[x + i] & kColorMask) == colors[i])
                        ++i;
                    if (i < length - 1)
                        continue;
                    const int count = ++hits.counts[size_t(r)];
                    if (count <= cap)
                        hits.places.emplace_back(r, int64_t(py) << 32 | int64_t(px));
                    else if (count == cap + 1 && ++hits.flooded > floodLimit)
                        giveUp.store(true, std::memory_order_relaxed);
                }
            }
        }
    }
}

bool RunFilter::candidates(const ScreenFrame& frame, SearchRect rect, int threads,
                           std::vector<int64_t>& places) const
{
    places.clear();
    if (!usable() || rect.width() < m_width || rect.height() < m_height)
        return false;
    const long long placeCount =
        (long long)(rect.width() - m_width + 1) * (rect.height() - m_height + 1);
    const long long most = std::max(kMinCandidates, placeCount / kPlacesPerCandidate);
    const int cap = int(std::max<long long>(1, most / m_needed));
    // Sized here, so that helper threads allocate nothing (a thread's first allocation sets
    // up an arena of its own: fresh pages).
    std::vector<Hits> hits(size_t(std::max(1, threads)));
    for (Hits& h : hits) {
        h.counts.assign(m_runs.size(), 0);
        h.places.reserve(kReservedPlaces);
    }
    std::atomic<bool> giveUp{false};
    runInParallel(int(hits.size()), [&](int part) {
        scanRows(frame, rect, part, int(hits.size()), cap, giveUp, hits[size_t(part)]);
    });
    if (giveUp.load())
        return false;
    // Plain runs are never looked up, so they cannot be chosen.
    std::vector<int> totals(m_runs.size(), 0);
    for (size_t r = 0; r < totals.size(); ++r)
        if (m_runs[r].plain)
            totals[r] = std::numeric_limits<int>::max();
    for (const Hits& h : hits)
        for (size_t r = 0; r < totals.size(); ++r)
            totals[r] += m_runs[r].plain ? 0 : h.counts[r];
    std::vector<int> order(m_runs.size());
    for (size_t r = 0; r < order.size(); ++r)
        order[r] = int(r);
    std::nth_element(order.begin(), order.begin() + (m_needed - 1), order.end(),
                     [&](int a, int b) { return totals[size_t(a)] < totals[size_t(b)]; });
    std::vector<char> chosen(m_runs.size(), 0);
    for (int i = 0; i < m_needed; ++i) {
        // A run found more often than the cap did not keep all its places.
        if (totals[size_t(order[size_t(i)])] > cap)
            return false;
        chosen[size_t(order[size_t(i)])] = 1;
    }
    for (const Hits& h : hits)
        for (const auto& [run, place] : h.places)
            if (chosen[size_t(run)])
                places.push_back(place);
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return true;
}

} // namespace vorlen
