#pragma once
#include "MatchPlan.h"
#include "PixelImage.h"
#include "SearchRect.h"
#include "platform/ScreenGrabber.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

namespace vorlen {

// A first pass for tolerant searches that works whatever the screen shows. A place may miss at most
// `budget` pixels, so when the picture is cut into budget + 1 disjoint runs (short horizontal
// pieces of its rows), every place that matches holds at least one run whole (every pixel within
// the colour tolerance). One pass over the screen looks up every screen run in a table of the
// picture's runs; the budget + 1 runs found least often give the only places worth comparing in
// full. Runs that are common on this screen (plain colour) are left out, and when too many are
// common the filter gives up and the caller searches every place.
class RunFilter {
public:
    RunFilter(const PixelImage& picture, const MatchPlan& plan);

    // Whether the runs are long enough to be worth looking up.
    bool usable() const { return m_runLength > 0; }

    // Fills `places` with the top-left corners (scan order, as y << 32 | x) of every place
    // inside `rect` that can hold a match. False when the filter is too weak on this screen.
    bool candidates(const ScreenFrame& frame, SearchRect rect, int threads,
                    std::vector<int64_t>& places) const;

private:
    struct Run {
        int x = 0;
        int y = 0;
        bool plain = true; // all one colour
    };
    // A run filed under the cells of its ends; runs under one key are chained.
    struct Entry {
        uint64_t key = 0;
        int run = 0;
        int next = -1;
    };
    struct Hits;

    template <bool Exact>
    void scanRows(const ScreenFrame& frame, SearchRect rect, int part, int parts, int cap,
                  std::atomic<bool>& giveUp, Hits& hits) const;
    void fileRun(int run);
    int findKey(uint64_t key) const;
    template <bool Exact> uint32_t cellOf(uint32_t pixel) const;
    template <bool Exact> bool near(uint32_t screen, uint32_t color) const;

    int m_width = 0;
    int m_height = 0;
    int m_runLength = 0;
    int m_needed = 0;
    // How many usable runs may be common before the filter is no better than the bound.
    int m_floodLimit = 0;
    bool m_exact = true;
    uint32_t m_delta = 0;
    std::array<std::array<uint8_t, 256>, 3> m_cells{}; // per channel, value to cell
    std::vector<Run> m_runs;
    std::vector<Entry> m_entries;
    std::vector<uint32_t> m_colors;  // m_runLength colours per run
    std::vector<uint64_t> m_keyBits; // a quick "maybe" per hashed key
    std::vector<int> m_table;        // open addressing: first entry with a key, or -1
};

} // namespace vorlen
