#pragma once
#include "HeldInputSet.h"
#include "InputInjector.h"

#include <cstddef>

namespace vorlen {

// What a held-input guard knows, whatever channel carries the player's records to it: the
// bytes arrive in pieces of any size, a record split between two pieces is completed by the
// next, and each whole record changes what is held (records no writer of ours makes are
// skipped). When the player is gone, the guard lifts what is still held.
class HeldInputGuardState {
public:
    void feed(const unsigned char* bytes, std::size_t size);
    // Adds what the player marked held by other means (memory shared with the guard).
    void merge(const HeldInputSet& held) { m_held.merge(held); }
    bool empty() const { return m_held.empty(); }
    // Releases through `releaser` what the player pressed and did not release, keys first;
    // returns how many releases it made.
    int releaseAll(InputInjector& releaser) const;

private:
    HeldInputSet m_held;
    HeldInputRecord m_partial{};
    std::size_t m_partialSize = 0;
};

} // namespace vorlen
