#pragma once
#include "playback/Side.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vorlen {

// A synchronisation policy, "waiting-mouse12" or "waiting-keyboard3": wait until the player of
// the watched list of the row's own run is on row `item` or later.
struct SyncPolicy {
    Side watched = Side::Keyboard;
    int32_t item = 0;

    // From the UTF-8 policy cell. Without "mouse" the keyboard side is watched; a missing or
    // malformed item reads 0, which never waits.
    static SyncPolicy read(std::string_view policy);
    // "waiting-mouse" or "waiting-keyboard" followed by the item exactly as typed.
    static std::string write(Side watched, std::string_view typedItem);
};

} // namespace vorlen
