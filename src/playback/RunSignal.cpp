/*
 * Advances the generation under the lock, then wakes all waiters once it is released.
 */
#include "RunSignal.h"

namespace vorlen {

void RunSignal::notify()
{
    {
        std::lock_guard lock(m_mutex);
        ++m_generation;
    }
    m_wake.notify_all();
}

} // namespace vorlen
