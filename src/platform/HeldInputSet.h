#pragma once
#include "HeldInput.h"

#include <set>
#include <vector>

namespace vorlen {

// What the player holds down, as its reported changes tell: a press adds, a release removes.
// Only what was reported pressed is ever given back for release, so a key the user holds
// with their own hand is never touched.
class HeldInputSet {
public:
    void apply(const HeldInputChange& change);
    // Adds what `other` holds.
    void merge(const HeldInputSet& other);
    bool empty() const { return m_keys.empty() && m_buttons.empty(); }
    // The releases that lift everything, keys first, then buttons (as a stopped run does).
    std::vector<HeldInputChange> releases() const;

private:
    std::set<int> m_keys;
    std::set<int> m_buttons;
};

} // namespace vorlen
