#pragma once
#include "InputEvent.h"

#include <array>
#include <cstdint>
#include <optional>

namespace vorlen {

// One press or release the player made, as the held-input guard hears of it.
struct HeldInputChange {
    enum class Kind : uint8_t { Key = 1, Button = 2 };
    Kind kind = Kind::Key;
    int code = 0; // the virtual-key code, or the MouseButton's value
    bool down = false;
    bool operator==(const HeldInputChange&) const = default;

    static HeldInputChange key(int vk, bool down) { return {Kind::Key, vk, down}; }
    static HeldInputChange button(MouseButton which, bool down)
    {
        return {Kind::Button, static_cast<int>(which), down};
    }
};

// The guard's channel carries one fixed-size record per change, so a reader never has to
// find where a record starts and a writer never blocks on a partial one.
inline constexpr std::size_t kHeldInputRecordSize = 8;
using HeldInputRecord = std::array<unsigned char, kHeldInputRecordSize>;

HeldInputRecord encodeHeldInput(const HeldInputChange& change);
// Nothing for a record no writer of ours makes (unknown kind or flag, code out of range).
std::optional<HeldInputChange> decodeHeldInput(const HeldInputRecord& record);

} // namespace vorlen
