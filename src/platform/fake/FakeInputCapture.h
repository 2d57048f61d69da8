#pragma once
#include "platform/InputCapture.h"

namespace vorlen {

// Capture fed by the test: deliver() hands over an event as the real capture would, unless
// the capture is inactive. failWith() makes installs fail, as on a server without RECORD.
class FakeInputCapture final : public InputCapture {
public:
    bool install(Handler handler) override
    {
        if (!m_failure.empty())
            return false;
        m_handler = std::move(handler);
        return true;
    }
    void remove() override { m_handler = nullptr; }
    bool isInstalled() const override { return static_cast<bool>(m_handler); }
    std::string failure() const override { return m_failure; }
    void setActive(bool active) override { m_active = active; }
    bool isActive() const { return m_active; }
    void failWith(std::string why) { m_failure = std::move(why); }
    void deliver(const InputEvent& event)
    {
        if (m_handler && m_active)
            m_handler(event);
    }

private:
    Handler m_handler;
    std::string m_failure;
    bool m_active = true;
};

} // namespace vorlen
