#include "Monitor.h"
#include "StillTimer.h"
#include "app/AppState.h"
#include "platform/Clock.h"
#include "platform/InputCapture.h"

#include <algorithm>

namespace vorlen {

Monitor::Monitor(AppState& state, StillTimer& timer, CursorSource cursor, InputCapture* capture,
                 WindowQuery* windows)
    : m_state(state), m_timer(timer), m_cursor(std::move(cursor)), m_capture(capture),
      m_mouse(state, timer, windows), m_keyboard(state)
{
}

int64_t Monitor::recorderTime(int64_t t)
{
    m_lastTime = std::max(m_lastTime, t);
    return m_lastTime;
}

int64_t Monitor::clockTime()
{
    return recorderTime(m_state.clock.nowMs());
}

void Monitor::handleEvent(const InputEvent& event)
{
    const int64_t now = recorderTime(event.timeMs);
    if (event.isMouse())
        m_mouse.handle(event, now);
    else
        m_keyboard.handle(event, now);
}

void Monitor::onStillTimer()
{
    const CursorPos cursor = m_cursor();
    // The rest began when the period after the last move ran out, in the events' own time;
    // the timer itself fires later by the event loop's delay, which belongs to no row.
    const int64_t restReached = std::min(m_state.clock.nowMs(), m_mouse.restReachedAt());
    m_mouse.onStillTimer(recorderTime(restReached), cursor.x, cursor.y);
}

void Monitor::toggleFromButton()
{
    const ButtonState button = m_state.run.button(Button::Monitor);
    if (!button.enabled)
        return;
    if (button.running) {
        stopMonitoring();
        return;
    }
    if (reportsCaptureUnavailable() || !m_state.run.apply(RunCommand::Monitor))
        return;
    m_state.window.appendLog(CoreMessage(MessageKind::Recording));
    startMonitoring();
}

void Monitor::toggleFromHotkey()
{
    const ButtonState button = m_state.run.button(Button::Monitor);
    if (!button.enabled || (!button.running && reportsCaptureUnavailable()))
        return;
    // The hotkey, unlike the button, keeps the lists from being edited while it records.
    m_state.run.setListsEnabled(false);
    if (button.running) {
        stopMonitoring();
        return;
    }
    if (!m_state.run.apply(RunCommand::Monitor))
        return;
    m_state.window.appendLog(CoreMessage::stamped(MessageKind::MonitorStarted));
    startMonitoring();
}

bool Monitor::reportsCaptureUnavailable()
{
    if (!m_capture || m_capture->isInstalled())
        return false;
    m_state.window.reportStatus(
        CoreMessage::about(MessageKind::CaptureUnavailable, m_capture->failure()));
    return true;
}

void Monitor::startMonitoring()
{
    // A first start has every kind unticked: say where to choose them, or the recording holds
    // nothing but the two start rows.
    const bool anyKind = std::any_of(m_state.monitorFlags.begin(), m_state.monitorFlags.end(),
                                     [](const std::atomic<bool>& flag) { return flag.load(); });
    if (!anyKind)
        m_state.window.appendLog(CoreMessage(MessageKind::NoMonitorTypes));
    if (m_capture)
        m_capture->setActive(true); // the capture costs nothing between recordings
    const int64_t now = clockTime();
    const CursorPos cursor = m_cursor();
    m_mouse.openStartRow(now, cursor.x, cursor.y);
    m_keyboard.openStartRow(now);
    if (m_capture)
        m_capture->takeUnmappedKeyCount(); // keys of before this recording are not its own
    m_state.mouseCaptureStarting = true;
    m_state.keyboardCaptureStarting = true;
    m_monitoring = true;
}

void Monitor::stopMonitoring()
{
    m_state.mouseCaptureOff = true;
    m_state.keyboardCaptureOff = true;
    m_state.mouseCaptureStarting = false;
    m_state.keyboardCaptureStarting = false;
    m_monitoring = false;
    if (m_capture)
        m_capture->setActive(false);
    m_timer.stop();
    m_state.run.apply(RunCommand::StopMonitor);
    m_state.window.appendLog(CoreMessage::stamped(MessageKind::MonitorStopped));
    if (m_capture) {
        if (const int unmapped = m_capture->takeUnmappedKeyCount(); unmapped > 0)
            m_state.window.appendLog(
                CoreMessage::counting(MessageKind::UnmappedKeysSkipped, unmapped));
    }
    const int64_t now = clockTime();
    m_mouse.settleOnStop(now);
    m_keyboard.settleOnStop(now);
    m_state.run.setListsEnabled(true);
}

} // namespace vorlen
