#pragma once
#include "platform/CaptureGate.h"
#include "platform/InputCapture.h"

#include <atomic>
#include <memory>
#include <thread>

namespace vorlen {

class CaptureDelivery;
class X11RecordSession;

// Global capture through the RECORD extension, on connections of its own and a thread of
// its own; the handler runs on the Qt event-loop thread. Recording only observes, so other
// programs get every event unchanged and on time.
class X11InputCapture final : public InputCapture {
public:
    X11InputCapture();
    ~X11InputCapture() override;

    // Call on the event-loop thread, as remove().
    bool install(Handler handler) override;
    void remove() override;
    bool isInstalled() const override { return m_session != nullptr; }
    std::string failure() const override { return m_failure; }
    // Event-loop thread, as install(); the switch holds across remove() and install().
    void setActive(bool active) override;
    int takeUnmappedKeyCount() override { return m_unmappedKeys.exchange(0); }

private:
    CaptureGate m_gate;
    std::string m_failure;
    std::unique_ptr<CaptureDelivery> m_delivery;
    std::unique_ptr<X11RecordSession> m_session;
    std::thread m_thread;
    std::atomic<int> m_unmappedKeys{0};
};

} // namespace vorlen
