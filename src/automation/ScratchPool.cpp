/*
 * Lends out the set returned last, allocating only when none is idle. The lease's deleter files
 * the set back under the same mutex, so the pool must outlive its leases.
 */
#include "ScratchPool.h"

namespace vorlen {

ScratchPool::Lease ScratchPool::borrow()
{
    std::unique_ptr<MatchScratch> scratch;
    {
        std::lock_guard lock(m_mutex);
        if (!m_idle.empty()) {
            scratch = std::move(m_idle.back());
            m_idle.pop_back();
        }
    }
    if (!scratch)
        scratch = std::make_unique<MatchScratch>();
    return Lease(scratch.release(), Return{this});
}

void ScratchPool::giveBack(MatchScratch* scratch)
{
    std::unique_ptr<MatchScratch> owned(scratch);
    std::lock_guard lock(m_mutex);
    m_idle.push_back(std::move(owned));
}

} // namespace vorlen
