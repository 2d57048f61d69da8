#pragma once
#include "platform/HeldInput.h"
#include "platform/HeldInputSet.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace vorlen {

// What the player holds, kept in memory it shares with its forked guard: the player marks each
// press and release with one store (no system call, no wake-up for the guard), and the guard
// reads the marks once the player is gone. Made before the fork, so both processes see the
// same pages; a player killed at any moment leaves every store it made visible to the guard.
class SharedHeldInputSet {
public:
    // Null when the system gives no shared memory.
    static std::unique_ptr<SharedHeldInputSet> create();
    ~SharedHeldInputSet();
    SharedHeldInputSet(const SharedHeldInputSet&) = delete;
    SharedHeldInputSet& operator=(const SharedHeldInputSet&) = delete;

    // A change with a code no writer of ours makes is ignored, as the record decoder does.
    void apply(const HeldInputChange& change);
    // What is marked down now.
    HeldInputSet held() const;

private:
    struct Marks;
    explicit SharedHeldInputSet(Marks* marks) : m_marks(marks) {}

    Marks* m_marks = nullptr;
};

} // namespace vorlen
