#pragma once
#include "platform/Clock.h"

#include <atomic>

namespace vorlen {

// A clock that only moves when told to.
class FakeClock final : public Clock {
public:
    int64_t nowMs() const override { return m_now.load(); }
    void set(int64_t ms) { m_now.store(ms); }
    void advance(int64_t ms) { m_now.fetch_add(ms); }

private:
    std::atomic<int64_t> m_now{1000};
};

} // namespace vorlen
