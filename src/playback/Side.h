#pragma once

namespace vorlen {

// The two lists a run plays side by side; also an index into a run's per-side fields.
enum class Side { Mouse = 0, Keyboard = 1 };

constexpr Side otherSide(Side side)
{
    return side == Side::Mouse ? Side::Keyboard : Side::Mouse;
}

constexpr int sideIndex(Side side)
{
    return static_cast<int>(side);
}

} // namespace vorlen
