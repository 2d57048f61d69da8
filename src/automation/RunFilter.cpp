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

} // namespace

struct RunFilter::Hits {
    std::vector<int> counts;                     // per run
    std::vector<std::pair<int, int64_t>> places; // (run, place), up to the cap per run
    int flooded = 0;
};

RunFilter::RunFilter(const PixelImage& picture, const MatchPlan& plan)
{
    if (plan.outcome != MatchPlan::Outcome::Search || plan.budget < 1)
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
    m_floodLimit = int(m_runs.size()) - plainRuns - m_needed;
    m_exact = plan.exactColors;
    m_delta = plan.deltaPixel;
    // With a tolerance, runs are looked up by their end colours cut into cells twice as wide
    // as the range of screen values that match one picture value: a matching screen value
    // then lies in one of at most two cells per channel (one, half the time), and the run is
    // filed under each combination.
    for (int c = 0; c < 3; ++c) {
        const int limit = int(m_delta >> (16 - 8 * c) & 0xff);
        for (int v = 0; v < 256; ++v)
            m_cells[size_t(c)][size_t(v)] = uint8_t(limit == 0 ? v : v / (4 * limit + 2));
    }
    for (int r = 0; r < int(m_runs.size()); ++r)
        if (!m_runs[size_t(r)].plain)
            fileRun(r);
    m_keyBits.assign(size_t(1) << kKeyBits >> 6, 0);
    m_table.assign(std::bit_ceil(m_entries.size() * 2), -1);
    const size_t mask = m_table.size() - 1;
    for (int e = 0; e < int(m_entries.size()); ++e) {
        Entry& entry = m_entries[size_t(e)];
        const uint64_t h = spread(entry.key);
        m_keyBits[h >> (64 - kKeyBits) >> 6] |= uint64_t(1) << (h >> (64 - kKeyBits) & 63);
        // Entries with the same key share a slot and are chained.
        for (size_t slot = size_t(h >> 20) & mask;; slot = (slot + 1) & mask) {
            int& head = m_table[slot];
            if (head < 0 || m_entries[size_t(head)].key == entry.key) {
                entry.next = head;
                head = e;
                break;
            }
        }
    }
}

template <bool Exact> uint32_t RunFilter::cellOf(uint32_t pixel) const
{
    if constexpr (Exact)
        return pixel & kColorMask;
    return uint32_t(m_cells[0][pixel >> 16 & 0xff]) << 16 |
           uint32_t(m_cells[1][pixel >> 8 & 0xff]) << 8 | m_cells[2][pixel & 0xff];
}

template <bool Exact> bool RunFilter::near(uint32_t screen, uint32_t color) const
{
    if constexpr (Exact)
        return (screen & kColorMask) == color;
    else
        return pixelMatches(screen, color, m_delta);
}

void RunFilter::fileRun(int run)
{
    const uint32_t* colors = m_colors.data() + size_t(run) * size_t(m_runLength);
    // Per channel of the two ends (first's red, green, blue, then last's), the cells a
    // matching screen value can fall in.
    int low[6];
    int high[6];
    for (int end = 0; end < 2; ++end) {
        const uint32_t color = colors[end == 0 ? 0 : m_runLength - 1];
        for (int c = 0; c < 3; ++c) {
            const int shift = 16 - 8 * c;
            const int value = int(color >> shift & 0xff);
            const int limit = int(m_delta >> shift & 0xff);
            low[end * 3 + c] = m_cells[size_t(c)][size_t(std::max(0, value - limit))];
            high[end * 3 + c] = m_cells[size_t(c)][size_t(std::min(255, value + limit))];
        }
    }
    int cell[6];
    std::copy_n(low, 6, cell);
    for (;;) {
        const uint64_t key =
            uint64_t(uint32_t(cell[0]) << 16 | uint32_t(cell[1]) << 8 | uint32_t(cell[2])) << 32 |
            (uint32_t(cell[3]) << 16 | uint32_t(cell[4]) << 8 | uint32_t(cell[5]));
        m_entries.push_back({key, run, -1});
        // The next combination of cells, as an odometer.
        int i = 0;
        while (i < 6 && cell[i] == high[i]) {
            cell[i] = low[i];
            ++i;
        }
        if (i == 6)
            return;
        ++cell[i];
    }
}

int RunFilter::findKey(uint64_t key) const
{
    const size_t mask = m_table.size() - 1;
    for (size_t slot = size_t(spread(key) >> 20) & mask;; slot = (slot + 1) & mask) {
        const int head = m_table[slot];
        if (head < 0 || m_entries[size_t(head)].key == key)
            return head;
    }
}

template <bool Exact>
void RunFilter::scanRows(const ScreenFrame& frame, SearchRect rect, int part, int parts, int cap,
                         std::atomic<bool>& giveUp, Hits& hits) const
{
    const int xLast = rect.x2 - m_width;
    const int yLast = rect.y2 - m_height;
    const int length = m_runLength;
    const int floodLimit = m_floodLimit;
    for (int block = rect.y1 + part * kRowsPerBlock; block < rect.y2;
         block += parts * kRowsPerBlock) {
        for (int y = block; y < std::min(rect.y2, block + kRowsPerBlock); ++y) {
            if (giveUp.load(std::memory_order_relaxed))
                return;
            const uint32_t* row = frame.pixels + size_t(y) * size_t(frame.stride);
            for (int x = rect.x1; x <= rect.x2 - length; ++x) {
                const uint64_t ends =
                    uint64_t(cellOf<Exact>(row[x])) << 32 | cellOf<Exact>(row[x + length - 1]);
                const uint64_t key = spread(ends) >> (64 - kKeyBits);
                if (!(m_keyBits[key >> 6] >> (key & 63) & 1))
                    continue;
                for (int e = findKey(ends); e >= 0; e = m_entries[size_t(e)].next) {
                    const int r = m_entries[size_t(e)].run;
                    const Run& run = m_runs[size_t(r)];
                    const int px = x - run.x;
                    const int py = y - run.y;
                    if (px < rect.x1 || px > xLast || py < rect.y1 || py > yLast)
                        continue;
                    const uint32_t* colors = m_colors.data() + size_t(r) * size_t(length);
                    // The key holds cells, not colours: every pixel is checked, ends too.
                    int i = Exact ? 1 : 0;
                    while (i < length && near<Exact>(row[x + i], colors[i]))
                        ++i;
                    if (i < length)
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
        if (m_exact)
            scanRows<true>(frame, rect, part, int(hits.size()), cap, giveUp, hits[size_t(part)]);
        else
            scanRows<false>(frame, rect, part, int(hits.size()), cap, giveUp, hits[size_t(part)]);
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
