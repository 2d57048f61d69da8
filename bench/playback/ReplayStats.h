#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace vorlen::bench {

// How closely one list was replayed: the error of each gap between consecutive events (played
// against recorded), and how much longer or shorter the whole list took.
struct GapFidelity {
    size_t gaps = 0;
    double medianMs = 0;
    double p99Ms = 0;
    double driftPercent = 0;
};

// `recordedMs` and `playedMs` are the times of the same events of one list, in order; only
// their common length is compared.
GapFidelity gapFidelity(const std::vector<double>& recordedMs, const std::vector<double>& playedMs);

// Neighbours from different lists (in recorded order, more than `tieMs` apart) that were played
// in the other order.
struct PairOrder {
    size_t pairs = 0;
    size_t wrong = 0;
};
PairOrder crossListOrder(const std::vector<double>& recordedMouse,
                         const std::vector<double>& recordedKeys,
                         const std::vector<double>& playedMouse,
                         const std::vector<double>& playedKeys, double tieMs);

// The three load averages, as /proc/loadavg gives them.
std::string loadAverage();

// One summary line per goal, for a reader comparing runs:
// "GOAL <what>: <measured> (goal <goal>) PASS|FAIL, load <averages>".
void printGoal(const std::string& what, const std::string& measured, const std::string& goal,
               bool met);
// The goals every replayed list must meet: median gap error, p99, drift.
bool printListGoals(const std::string& list, const GapFidelity& fidelity);
// No neighbouring mouse/key pair in the wrong order.
bool printOrderGoal(const PairOrder& order);

} // namespace vorlen::bench
