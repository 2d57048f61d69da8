#pragma once
#include <string>

namespace vorlen {

// The last policy the lab generated. It lives outside the lab window so that closing the
// window keeps it, and the list menus put it into rows.
struct CurrentPolicy {
    std::string text;
    // The prefix "PS/" or "MK/" and the typed name: playback knows a policy row by the prefix.
    std::string name;

    bool isUsable() const { return !text.empty() && !name.empty(); }
};

} // namespace vorlen
