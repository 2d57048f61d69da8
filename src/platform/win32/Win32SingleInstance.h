#pragma once
#include "MessageWindow.h"
#include "platform/SingleInstance.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace vorlen {

// Holds a named mutex in the session's own namespace ("Local\"), so one process per user
// session holds a name; the system frees it when the process ends, however it ends. The
// holder takes later starts' messages on a named pipe of its user and session: pipe names are
// seen by every user, so the pipe lets only its user in, the holder takes a message only from a
// process of the same user and session, and a later start hands its message only to such a
// holder. A thread of its own serves the pipe and hands each message to the acquiring
// thread's event loop through a message-only window.
class Win32SingleInstance final : public SingleInstance {
public:
    Win32SingleInstance() = default;
    ~Win32SingleInstance() override;
    Win32SingleInstance(const Win32SingleInstance&) = delete;
    Win32SingleInstance& operator=(const Win32SingleInstance&) = delete;

    bool acquire(const std::string& name) override;
    void setMessageHandler(MessageHandler handler) override;
    void setHandOverCheck(HandOverCheck check) override { m_check = std::move(check); }
    bool sendToHolder(const std::string& name, const std::string& message) override;

    // The pipe the holder of `name` serves to this user and session.
    static std::wstring pipeName(const std::string& name);

private:
    // A message waiting for the event loop's decision; the pipe's thread gives up on it when the
    // decision is late, and a message given up is never handed over.
    struct PendingMessage {
        enum class Decision { Waiting, Taken, Refused, GivenUp };
        std::string text;
        std::mutex mutex;
        std::condition_variable decided;
        Decision decision = Decision::Waiting;
    };

    void serve();
    void serveOne();
    bool awaitDecision(PendingMessage& pending);
    void deliverQueued();

    HANDLE m_mutex = nullptr;
    HANDLE m_pipe = INVALID_HANDLE_VALUE;
    HANDLE m_stop = nullptr;
    std::thread m_server;
    std::unique_ptr<MessageWindow> m_window;
    MessageHandler m_handler;
    HandOverCheck m_check;
    std::atomic<bool> m_takesMessages{false};
    std::mutex m_queueMutex; // guards m_queue between the pipe's thread and the event loop's
    std::deque<std::shared_ptr<PendingMessage>> m_queue;
};

} // namespace vorlen
