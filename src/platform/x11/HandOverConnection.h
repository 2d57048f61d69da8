#pragma once
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <functional>
#include <string>

namespace vorlen {

// One later start's connection to the holder of the single-instance socket, read as its bytes
// arrive so the window never waits on it: the whole message (the peer shuts its side) is
// acknowledged and handed to `onMessage` when `accepting` takes it at that moment; otherwise, or
// when the peer sends too much or stalls past the deadline, it is closed without an answer.
// Deletes itself when done; it owns and closes `fd`.
class HandOverConnection final : public QObject {
public:
    using MessageHandler = std::function<void(const std::string& message)>;

    using AcceptCheck = std::function<bool(const std::string& message)>;

    static constexpr int kReadDeadlineMs = 250;

    HandOverConnection(int fd, AcceptCheck accepting, MessageHandler onMessage, QObject* parent);
    ~HandOverConnection() override;

private:
    void readAvailable();
    // Closes the connection (after the acknowledgement when `taken`) and goes.
    void finish(bool taken);

    int m_fd = -1;
    std::string m_message;
    AcceptCheck m_accepting;
    MessageHandler m_onMessage;
    QSocketNotifier m_readable;
    QTimer m_deadline;
};

} // namespace vorlen
