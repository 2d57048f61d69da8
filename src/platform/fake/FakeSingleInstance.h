#pragma once
#include "platform/SingleInstance.h"

#include <string>
#include <vector>

namespace vorlen {

// A guard that is free unless the test says another instance holds it. Messages sent to the
// "other" holder are kept for the test; a test delivers messages to this one's handler.
class FakeSingleInstance final : public SingleInstance {
public:
    bool acquire(const std::string&) override { return !m_heldElsewhere; }
    void setMessageHandler(MessageHandler handler) override { m_handler = std::move(handler); }
    void setHandOverCheck(HandOverCheck check) override { m_check = std::move(check); }
    bool sendToHolder(const std::string&, const std::string& message) override
    {
        m_sent.push_back(message);
        return m_heldElsewhere;
    }

    void setHeldElsewhere(bool held) { m_heldElsewhere = held; }
    const std::vector<std::string>& sent() const { return m_sent; }
    // As a later start's message arrives: false when the check refused it.
    bool deliver(const std::string& message)
    {
        if (m_check && !m_check(message))
            return false;
        if (m_handler)
            m_handler(message);
        return true;
    }

private:
    bool m_heldElsewhere = false;
    MessageHandler m_handler;
    HandOverCheck m_check;
    std::vector<std::string> m_sent;
};

} // namespace vorlen
