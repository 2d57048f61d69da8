#pragma once
#include "platform/SingleInstance.h"

#include <QPointer>
#include <QSocketNotifier>

#include <string>

namespace vorlen {

// Holds an abstract-namespace Unix socket named after the guard, the user id and the scope
// (the desktop); the kernel frees it when the process ends, however it ends. The holder
// listens on it for messages of later starts of the same user, one at a time; a later start
// hands nothing to a holder of another user.
class UnixSingleInstance final : public SingleInstance {
public:
    explicit UnixSingleInstance(std::string scope = {}) : m_scope(std::move(scope)) {}
    ~UnixSingleInstance() override;
    bool acquire(const std::string& name) override;
    void setMessageHandler(MessageHandler handler) override;
    void setHandOverCheck(HandOverCheck check) override { m_check = std::move(check); }
    bool sendToHolder(const std::string& name, const std::string& message) override;

private:
    void acceptMessage();

    std::string m_scope;
    int m_fd = -1;
    MessageHandler m_handler;
    HandOverCheck m_check;
    bool m_handling = false; // the handler of a message runs (it may wait for the user)
    QPointer<QSocketNotifier> m_notifier;
};

} // namespace vorlen
