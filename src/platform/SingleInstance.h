#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace vorlen {

// A guard that only one process of the current user can hold under a given name. The holder
// also takes short messages from later starts (a script to open, or a request to come to the
// front), so the user keeps one window.
class SingleInstance {
public:
    using MessageHandler = std::function<void(const std::string& message)>;
    using HandOverCheck = std::function<bool(const std::string& message)>;

    // The longest message a later start hands over, and the byte the holder answers with once
    // it has taken one. Both ends are this program, on every platform.
    static constexpr size_t kMaxMessageBytes = 16 * 1024;
    static constexpr char kTakenAnswer = '1';

    virtual ~SingleInstance() = default;
    // True when this process now holds the guard; false when another process does.
    virtual bool acquire(const std::string& name) = 0;
    // Holder only: messages sent by later starts reach `handler` on the thread that runs the
    // event loop. Messages of other users are refused.
    virtual void setMessageHandler(MessageHandler handler) = 0;
    // Holder only: asked on the event loop's thread, once a message has arrived whole and before
    // it is answered, whether the window can take it now. A refused message is not answered
    // as taken and never reaches the handler, so the later start knows it failed. Without a
    // check every message is taken.
    virtual void setHandOverCheck(HandOverCheck check) = 0;
    // Not the holder: hands `message` to the process that holds `name`; false when no holder
    // took it.
    virtual bool sendToHolder(const std::string& name, const std::string& message) = 0;
};

} // namespace vorlen
