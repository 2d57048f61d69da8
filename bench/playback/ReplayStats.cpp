#include "ReplayStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <utility>

namespace vorlen::bench {

namespace {

constexpr double kMedianGoalMs = 1.0;
constexpr double kP99GoalMs = 5.0;
constexpr double kDriftGoalPercent = 0.2;

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::min(values.size() - 1, std::max<size_t>(rank, 1) - 1)];
}

std::string format(const char* pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

} // namespace

GapFidelity gapFidelity(const std::vector<double>& recordedMs, const std::vector<double>& playedMs)
{
    const size_t count = std::min(recordedMs.size(), playedMs.size());
    GapFidelity fidelity;
    if (count < 2)
        return fidelity;
    std::vector<double> errors;
    for (size_t i = 0; i + 1 < count; ++i)
        errors.push_back(
            std::abs((playedMs[i + 1] - playedMs[i]) - (recordedMs[i + 1] - recordedMs[i])));
    fidelity.gaps = errors.size();
    fidelity.medianMs = percentile(errors, 0.5);
    fidelity.p99Ms = percentile(errors, 0.99);
    const double recordedSpan = recordedMs[count - 1] - recordedMs[0];
    const double playedSpan = playedMs[count - 1] - playedMs[0];
    if (recordedSpan > 0)
        fidelity.driftPercent = (playedSpan - recordedSpan) / recordedSpan * 100.0;
    return fidelity;
}

PairOrder crossListOrder(const std::vector<double>& recordedMouse,
                         const std::vector<double>& recordedKeys,
                         const std::vector<double>& playedMouse,
                         const std::vector<double>& playedKeys, double tieMs)
{
    struct Event {
        double recorded;
        double played;
        bool mouse;
    };
    std::vector<Event> events;
    for (size_t i = 0; i < std::min(recordedMouse.size(), playedMouse.size()); ++i)
        events.push_back({recordedMouse[i], playedMouse[i], true});
    for (size_t i = 0; i < std::min(recordedKeys.size(), playedKeys.size()); ++i)
        events.push_back({recordedKeys[i], playedKeys[i], false});
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.recorded < b.recorded; });
    PairOrder order;
    for (size_t i = 0; i + 1 < events.size(); ++i) {
        const Event& a = events[i];
        const Event& b = events[i + 1];
        if (a.mouse == b.mouse || b.recorded - a.recorded <= tieMs)
            continue;
        ++order.pairs;
        if (b.played < a.played)
            ++order.wrong;
    }
    return order;
}

std::string loadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

void printGoal(const std::string& what, const std::string& measured, const std::string& goal,
               bool met)
{
    std::printf("GOAL %s: %s (goal %s) %s, load %s\n", what.c_str(), measured.c_str(), goal.c_str(),
                met ? "PASS" : "FAIL", loadAverage().c_str());
    std::fflush(stdout);
}

bool printListGoals(const std::string& list, const GapFidelity& f)
{
    const bool median = f.gaps > 0 && f.medianMs <= kMedianGoalMs;
    const bool p99 = f.gaps > 0 && f.p99Ms <= kP99GoalMs;
    const bool drift = f.gaps > 0 && std::abs(f.driftPercent) < kDriftGoalPercent;
    printGoal(list + " median gap error", format("%.3f ms", f.medianMs), "<= 1 ms", median);
    printGoal(list + " p99 gap error", format("%.3f ms", f.p99Ms), "<= 5 ms", p99);
    printGoal(list + " drift", format("%+.3f %%", f.driftPercent), "under 0.2 %", drift);
    return median && p99 && drift;
}

bool printOrderGoal(const PairOrder& order)
{
    const bool met = order.pairs > 0 && order.wrong == 0;
    printGoal("mouse/key pairs out of order",
              std::to_string(order.wrong) + " of " + std::to_string(order.pairs), "0", met);
    return met;
}

} // namespace vorlen::bench
