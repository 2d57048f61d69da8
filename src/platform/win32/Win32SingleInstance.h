#pragma once
#include "MessageWindow.h"
#include "platform/SingleInstance.h"

#include <memory>

namespace vorlen {

// Holds a named mutex in the session's own namespace ("Local\"), so one process per user
// session holds a name; the system frees it when the process ends, however it ends. The
// holder keeps a message-only window of the same name on the acquiring thread, to which
// later starts hand their messages with WM_COPYDATA.
class Win32SingleInstance final : public SingleInstance {
public:
    Win32SingleInstance() = default;
    ~Win32SingleInstance() override;
    Win32SingleInstance(const Win32SingleInstance&) = delete;
    Win32SingleInstance& operator=(const Win32SingleInstance&) = delete;

    bool acquire(const std::string& name) override;
    void setMessageHandler(MessageHandler handler) override;
    bool sendToHolder(const std::string& name, const std::string& message) override;

private:
    bool take(const COPYDATASTRUCT& data);

    HANDLE m_mutex = nullptr;
    std::unique_ptr<MessageWindow> m_window;
    MessageHandler m_handler;
};

} // namespace vorlen
