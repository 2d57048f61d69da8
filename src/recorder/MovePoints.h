#pragma once
#include <string>
#include <vector>

namespace vorlen {

// The points of the current run of moves. Kept as numbers so that a move costs one push;
// the "512_" texts are only built when the track row is written.
class MovePoints {
public:
    struct Joined {
        std::string x; // "512_100,512_104,..."
        std::string y;
    };

    void add(int x, int y) { m_points.push_back({x, y}); }
    void clear() { m_points.clear(); }
    bool empty() const { return m_points.empty(); }
    size_t size() const { return m_points.size(); }
    // JoinMovePoints: the x items and the y items, each joined by "," in order.
    Joined join() const;

private:
    struct Point {
        int x;
        int y;
    };
    std::vector<Point> m_points;
};

} // namespace vorlen
