/*
 * Resets a run's shared state between starts and implements the operations that need more than a
 * plain store: counting passes, taking the restart flag, locking the track and remembering
 * unmapped keys. Waits on the run's signal are woken both by these changes and by a stop of the
 * workers.
 */
#include "PlaybackRun.h"

namespace vorlen {

PlaybackRun::PlaybackRun(RunKind kind, EventTable& mouseList, EventTable& keyboardList,
                         std::atomic<bool>& runActive, InputInjector& injector)
    : m_kind(kind), m_runActive(runActive), m_mouse(mouseList), m_keyboard(keyboardList),
      m_input(injector)
{
    // Lets workers blocked in waitUntil notice a stop request at once instead of at their next
    // recheck.
    m_workers.setStopListener([this] { m_signal.notify(); });
}

void PlaybackRun::reset()
{
    m_endClaimed.store(false);
    m_trackHeld.store(false);
    m_keysHeldFrom.store(kKeysFree);
    {
        std::lock_guard lock(m_unmappedMutex);
        m_unmappedKeys.clear();
    }
    for (RunSide* side : {&m_mouse, &m_keyboard}) {
        side->playedList.store(&side->ownList);
        side->rowDone.store(false);
        side->singleItem.store(false);
        side->passFinished.store(false);
        side->passesDone.store(0);
        if (isMain())
            side->restartPending.store(true);
        else
            side->playPosition.store(0);
    }
    m_runActive.store(true);
    // One wake covers all the plain stores above, which bypass change().
    m_signal.notify();
}

void PlaybackRun::countPass(Side side)
{
    sideOf(side).passesDone.fetch_add(1);
    m_signal.notify();
}

bool PlaybackRun::takeRestartPending(Side side)
{
    if (!sideOf(side).restartPending.exchange(false))
        return false;
    m_signal.notify();
    return true;
}

bool PlaybackRun::lockTrack(const StopToken& stop)
{
    return m_signal.waitUntil(
        [this] {
            // A failed exchange overwrites `expected` with true, so it has to start as false at
            // every evaluation.
            bool expected = false;
            return m_trackHeld.compare_exchange_strong(expected, true);
        },
        stop);
}

bool PlaybackRun::firstUnmappedKey(int vk)
{
    std::lock_guard lock(m_unmappedMutex);
    // insert reports true only for a code not yet in the set, so repeats return false until
    // reset() clears it.
    return m_unmappedKeys.insert(vk).second;
}

} // namespace vorlen
