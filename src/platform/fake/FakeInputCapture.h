#pragma once
#include "platform/InputCapture.h"

namespace vorlen {

// Capture fed by the test: deliver() hands over an event as the real capture would.
class FakeInputCapture final : public InputCapture {
public:
    bool install(Handler handler) override
    {
        m_handler = std::move(handler);
        return true;
    }
    void remove() override { m_handler = nullptr; }
    bool isInstalled() const override { return static_cast<bool>(m_handler); }
    void deliver(const InputEvent& event)
    {
        if (m_handler)
            m_handler(event);
    }

private:
    Handler m_handler;
};

} // namespace vorlen
