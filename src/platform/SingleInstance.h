#pragma once
#include <functional>
#include <string>

namespace vorlen {

// A guard that only one process of the current user can hold under a given name. The holder
// also takes short messages from later starts (a script to open, or a request to come to the
// front), so the user keeps one window.
class SingleInstance {
public:
    using MessageHandler = std::function<void(const std::string& message)>;

    virtual ~SingleInstance() = default;
    // True when this process now holds the guard; false when another process does.
    virtual bool acquire(const std::string& name) = 0;
    // Holder only: messages sent by later starts reach `handler` on the thread that runs the
    // event loop. Messages of other users are refused.
    virtual void setMessageHandler(MessageHandler handler) = 0;
    // Not the holder: hands `message` to the process that holds `name`; false when no holder
    // took it.
    virtual bool sendToHolder(const std::string& name, const std::string& message) = 0;
};

} // namespace vorlen
