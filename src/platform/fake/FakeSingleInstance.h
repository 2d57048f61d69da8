#pragma once
#include "platform/SingleInstance.h"

namespace vorlen {

// A guard that is free unless the test says another instance holds it.
class FakeSingleInstance final : public SingleInstance {
public:
    bool acquire(const std::string&) override { return !m_heldElsewhere; }
    void setHeldElsewhere(bool held) { m_heldElsewhere = held; }

private:
    bool m_heldElsewhere = false;
};

} // namespace vorlen
