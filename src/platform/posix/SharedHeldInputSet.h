#pragma once
#include "platform/HeldInput.h"
#include "platform/HeldInputSet.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace vorlen {

// What the player holds, kept in memory it shares with its guard: the player marks each press
// and release with one store (no system call, no wake-up for the guard), and the guard reads
// the marks once the player is gone. The memory is a file without a name: a forked guard
// inherits the mapping, a started one maps the descriptor it was given. A player killed at any
// moment leaves every store it made visible to the guard.
class SharedHeldInputSet {
public:
    // Null when the system gives no shared memory.
    static std::unique_ptr<SharedHeldInputSet> create();
    // The guard's view of a player's marks, through the descriptor `descriptor()` gave it (the
    // set owns it from then on). Null, with the descriptor closed, when it is not such marks.
    static std::unique_ptr<SharedHeldInputSet> adopt(int descriptor);
    ~SharedHeldInputSet();
    SharedHeldInputSet(const SharedHeldInputSet&) = delete;
    SharedHeldInputSet& operator=(const SharedHeldInputSet&) = delete;

    // A change with a code no writer of ours makes is ignored, as the record decoder does.
    void apply(const HeldInputChange& change);
    // What is marked down now.
    HeldInputSet held() const;
    // The memory's descriptor, closed on exec: whoever hands it to a program clears that.
    int descriptor() const { return m_descriptor; }

private:
    struct Marks;
    SharedHeldInputSet(int descriptor, Marks* marks) : m_descriptor(descriptor), m_marks(marks) {}
    static std::unique_ptr<SharedHeldInputSet> map(int descriptor, bool fresh);

    int m_descriptor = -1;
    Marks* m_marks = nullptr;
};

} // namespace vorlen
