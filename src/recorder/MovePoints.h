#pragma once
#include "app/PointTimes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vorlen {

// The points of the current run of moves, each with its time from the run's first move. Kept
// as numbers so that a move costs one push; the texts are only built when the track row is
// written.
class MovePoints {
public:
    struct Joined {
        std::string x;     // "512_100,512_104,..."
        std::string y;     // "512_200,512_203,..."
        std::string times; // "0,16,33,..." (see PointTimes.h)
    };

    void add(int x, int y, int64_t offsetMs) { m_points.push_back({x, y, offsetMs}); }
    void clear() { m_points.clear(); }
    bool empty() const { return m_points.empty(); }
    size_t size() const { return m_points.size(); }
    // The x items, the y items and the times, each joined by "," in order.
    Joined join() const;

private:
    struct Point {
        int x;
        int y;
        int64_t offsetMs;
    };
    std::vector<Point> m_points;
};

} // namespace vorlen
