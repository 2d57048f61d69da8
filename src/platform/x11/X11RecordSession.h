#pragma once
#include "KeycodeTable.h"
#include "RecordEventDecoder.h"
#include "platform/CaptureGate.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

using Display = struct _XDisplay;

namespace vorlen {

class CaptureDelivery;

// The RECORD side of the capture. A data connection receives the recorded device events; a
// control connection owns the recording context and makes a round trip every few
// milliseconds while the gate is open, because the server holds recorded events back until
// some client gets a reply. While the gate is closed the context stays enabled but the
// thread sleeps until data or a switch comes, so an idle program never wakes by itself.
// After open(), run() owns both connections on the capture thread until a stop.
class X11RecordSession {
public:
    static constexpr std::chrono::microseconds kRoundTripInterval{3000};

    X11RecordSession(CaptureDelivery& delivery, std::atomic<int>& unmappedKeys,
                     const CaptureGate& gate);
    ~X11RecordSession();
    X11RecordSession(const X11RecordSession&) = delete;
    X11RecordSession& operator=(const X11RecordSession&) = delete;

    // Connects and creates the recording context; false when the server cannot record, and
    // failure() says why.
    bool open();
    const std::string& failure() const { return m_failure; }
    // Capture thread: records until requestStop(), then disables the context.
    void run();
    // Waits until the server records (events from then on are seen); false when it did not
    // start within `timeout`.
    bool waitUntilRecording(std::chrono::milliseconds timeout);
    // Any thread: makes run() return soon.
    void requestStop();
    // Any thread: makes run() look at the gate again.
    void wake();

private:
    enum class Start { Pending, Recording, Failed };
    friend struct RecordCallback;
    // Called for every piece of recorded data, in the server's order.
    void handle(int category, const unsigned char* data, size_t size);
    bool createContext();
    void roundTrip();
    void processReplies();
    // Waits for recorded data, a wake or the deadline (none: no deadline).
    void waitForData(std::optional<std::chrono::steady_clock::time_point> deadline);
    void finish();
    void setStart(Start start);

    CaptureDelivery& m_delivery;
    std::atomic<int>& m_unmappedKeys;
    const CaptureGate& m_gate;
    std::string m_failure;
    Display* m_control = nullptr;
    Display* m_data = nullptr;
    unsigned long m_context = 0;
    int m_wakeFd = -1;
    std::atomic<bool> m_stopRequested{false};
    bool m_ended = false;
    std::mutex m_startMutex;
    std::condition_variable m_startChanged;
    std::atomic<Start> m_start{Start::Pending}; // atomic: TSan cannot see through wait_for
    KeycodeTable m_keys;
    RecordEventDecoder m_decoder{m_keys};
};

} // namespace vorlen
