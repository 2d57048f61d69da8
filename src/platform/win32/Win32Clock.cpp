#include "Win32Clock.h"

#include <windows.h>

namespace vorlen {

Win32Clock::Win32Clock()
{
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    if (frequency.QuadPart > 0)
        m_frequency = frequency.QuadPart;
}

int64_t Win32Clock::nowMs() const
{
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    // Split so that counts * 1000 never overflows, whatever the uptime and frequency.
    const int64_t seconds = counter.QuadPart / m_frequency;
    const int64_t rest = counter.QuadPart % m_frequency;
    return seconds * 1000 + rest * 1000 / m_frequency;
}

} // namespace vorlen
