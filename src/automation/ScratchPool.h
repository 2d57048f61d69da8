#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace vorlen {

// The scratch of one search, one set per thread. Kept small and reused: touching fresh
// memory costs a page fault per 4 KB.
struct MatchScratch {
    std::vector<std::vector<uint16_t>> nearCounts; // a ring of the picture's height of rows
    std::vector<std::vector<uint8_t>> flags;
};

// Scratch buffers for searches running at the same time; each search borrows one set and
// gives it back when done, so buffers are allocated once per concurrent search.
class ScratchPool {
public:
    struct Return {
        ScratchPool* pool;
        void operator()(MatchScratch* scratch) const { pool->giveBack(scratch); }
    };
    using Lease = std::unique_ptr<MatchScratch, Return>;

    ScratchPool() = default;
    ScratchPool(const ScratchPool&) = delete;
    ScratchPool& operator=(const ScratchPool&) = delete;

    Lease borrow();

private:
    void giveBack(MatchScratch* scratch);

    std::mutex m_mutex;
    std::vector<std::unique_ptr<MatchScratch>> m_idle;
};

} // namespace vorlen
