#include "PlaybackRun.h"

namespace vorlen {

PlaybackRun::PlaybackRun(RunKind kind, EventTable& mouseList, EventTable& keyboardList,
                         std::atomic<bool>& runActive, InputInjector& injector)
    : m_kind(kind), m_mouseList(mouseList), m_keyboardList(keyboardList), m_runActive(runActive),
      m_input(injector)
{
    m_playedList[sideIndex(Side::Mouse)].store(&mouseList);
    m_playedList[sideIndex(Side::Keyboard)].store(&keyboardList);
    m_workers.setStopListener([this] { m_signal.notify(); });
}

void PlaybackRun::setActive(bool active)
{
    m_runActive.store(active);
    m_signal.notify();
}

void PlaybackRun::setPlayPosition(Side side, int32_t position)
{
    m_playPosition[sideIndex(side)].store(position);
    m_signal.notify();
}

void PlaybackRun::setRowDone(Side side, bool done)
{
    m_rowDone[sideIndex(side)].store(done);
    m_signal.notify();
}

void PlaybackRun::setPassFinished(Side side, bool finished)
{
    m_passFinished[sideIndex(side)].store(finished);
    m_signal.notify();
}

void PlaybackRun::countPass(Side side)
{
    m_passesDone[sideIndex(side)].fetch_add(1);
    m_signal.notify();
}

void PlaybackRun::prepareStart()
{
    m_endClaimed.store(false);
    m_trackHeld.store(false);
    {
        std::lock_guard lock(m_unmappedMutex);
        m_unmappedKeys.clear();
    }
    for (Side side : {Side::Mouse, Side::Keyboard}) {
        m_rowDone[sideIndex(side)].store(false);
        m_singleItem[sideIndex(side)].store(false);
        m_passesDone[sideIndex(side)].store(0);
    }
}

bool PlaybackRun::lockTrack(const StopToken& stop)
{
    return m_signal.waitUntil(
        [this] {
            bool expected = false;
            return m_trackHeld.compare_exchange_strong(expected, true);
        },
        stop);
}

void PlaybackRun::unlockTrack()
{
    m_trackHeld.store(false);
    m_signal.notify();
}

bool PlaybackRun::firstUnmappedKey(int vk)
{
    std::lock_guard lock(m_unmappedMutex);
    return m_unmappedKeys.insert(vk).second;
}

} // namespace vorlen
