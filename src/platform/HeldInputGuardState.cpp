/*
 * Reassembles records from pieces of any size and applies them to the held set, which releaseAll
 * then turns into injected releases.
 */
#include "HeldInputGuardState.h"

#include <algorithm>
#include <cstring>

namespace vorlen {

void HeldInputGuardState::feed(const unsigned char* bytes, std::size_t size)
{
    while (size > 0) {
        // Takes no more than the current record lacks: after a piece of 5 bytes, one of 11 gives 3
        // to finish it, then 8 for another.
        const std::size_t take = std::min(size, kHeldInputRecordSize - m_partialSize);
        std::memcpy(m_partial.data() + m_partialSize, bytes, take);
        m_partialSize += take;
        bytes += take;
        size -= take;
        if (m_partialSize < kHeldInputRecordSize)
            return;
        m_partialSize = 0;
        if (const auto change = decodeHeldInput(m_partial))
            m_held.apply(*change);
    }
}

int HeldInputGuardState::releaseAll(InputInjector& releaser) const
{
    // The held set is not cleared, so a second call would release the same input again.
    const auto releases = m_held.releases();
    for (const HeldInputChange& change : releases) {
        if (change.kind == HeldInputChange::Kind::Key)
            releaser.key(change.code, false);
        else
            releaser.mouseButton(static_cast<MouseButton>(change.code), false);
    }
    return static_cast<int>(releases.size());
}

} // namespace vorlen
