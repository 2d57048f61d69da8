#include "platform/PreciseSleep.h"

#include <windows.h>

namespace vorlen {

namespace {

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

constexpr int64_t kNanosecondsPerTick = 100; // the unit of SetWaitableTimer

// One waitable timer per thread, made at its first sleep and closed with the thread. A
// high-resolution timer wakes within a fraction of a millisecond; systems older than
// Windows 10 1803 lack it and get a plain one, which wakes on the system's timer tick.
class ThreadTimer {
public:
    ThreadTimer()
    {
        m_timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                         TIMER_ALL_ACCESS);
        if (!m_timer)
            m_timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    }
    ~ThreadTimer()
    {
        if (m_timer)
            CloseHandle(m_timer);
    }
    ThreadTimer(const ThreadTimer&) = delete;
    ThreadTimer& operator=(const ThreadTimer&) = delete;
    HANDLE handle() const { return m_timer; }

private:
    HANDLE m_timer = nullptr;
};

ThreadTimer& threadTimer()
{
    thread_local ThreadTimer timer;
    return timer;
}

int64_t nowNs()
{
    static const int64_t frequency = [] {
        LARGE_INTEGER value{};
        QueryPerformanceFrequency(&value);
        return value.QuadPart > 0 ? value.QuadPart : 1;
    }();
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    return counter.QuadPart / frequency * 1'000'000'000 +
           counter.QuadPart % frequency * 1'000'000'000 / frequency;
}

} // namespace

// Makes the thread's timer now, so the first sleep does not pay for it.
void enableFineTimerSlack()
{
    threadTimer();
}

void preciseSleep(std::chrono::nanoseconds duration)
{
    if (duration.count() <= 0)
        return;
    const int64_t deadline = nowNs() + duration.count();
    HANDLE timer = threadTimer().handle();
    // The timer may wake a little early (it counts in its own ticks): sleep again for the rest,
    // against the performance counter, until the deadline has passed.
    for (int64_t left = duration.count(); left > 0; left = deadline - nowNs()) {
        if (!timer) {
            Sleep(static_cast<DWORD>((left + 999'999) / 1'000'000));
            continue;
        }
        LARGE_INTEGER due{};
        due.QuadPart = -((left + kNanosecondsPerTick - 1) / kNanosecondsPerTick); // relative
        if (!SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE)) {
            Sleep(static_cast<DWORD>((left + 999'999) / 1'000'000));
            continue;
        }
        WaitForSingleObject(timer, INFINITE);
    }
}

} // namespace vorlen
