#include "RunState.h"

namespace vorlen {

namespace {

constexpr std::string_view kMonitorStarted = QT_TRANSLATE_NOOP("RunState", "开始监控...");
constexpr std::string_view kMonitorStopped = QT_TRANSLATE_NOOP("RunState", "已停止监控");
constexpr std::string_view kDemoStarted = QT_TRANSLATE_NOOP("RunState", "开始演示...");
constexpr std::string_view kDemoInterrupted = QT_TRANSLATE_NOOP("RunState", "中断演示!");

bool plays(RunState state)
{
    return state == RunState::Demonstrating || state == RunState::LoopDemonstrating ||
           state == RunState::PlayingRow;
}

} // namespace

RunControls runControlsOf(RunState state, bool pressed, bool buttonsHeld)
{
    RunControls controls;
    controls.busy = state != RunState::Idle;
    controls.quiet = state == RunState::Idle;
    auto& monitor = controls.buttons[static_cast<size_t>(Button::Monitor)];
    auto& demo = controls.buttons[static_cast<size_t>(Button::Demo)];
    auto& loop = controls.buttons[static_cast<size_t>(Button::Loop)];
    // A run excludes the others: only its own button stays enabled, to end it.
    switch (state) {
    case RunState::Idle:
        break;
    case RunState::Monitoring:
        monitor.running = monitor.down = true;
        demo.enabled = loop.enabled = false;
        break;
    case RunState::Demonstrating:
        demo.running = true;
        demo.down = pressed;
        monitor.enabled = loop.enabled = false;
        break;
    case RunState::LoopDemonstrating:
        loop.running = true;
        loop.down = pressed;
        monitor.enabled = demo.enabled = false;
        break;
    case RunState::PlayingRow:
        // A demonstration may still start: it ends the row first.
        monitor.enabled = loop.enabled = false;
        break;
    }
    if (buttonsHeld)
        for (ButtonState& button : controls.buttons)
            button.enabled = false;
    return controls;
}

std::optional<RunTransition> runTransition(RunState state, RunCommand command)
{
    const bool atRest = state == RunState::Idle;
    switch (command) {
    case RunCommand::Monitor:
        if (atRest)
            return RunTransition{RunState::Monitoring, kMonitorStarted};
        break;
    case RunCommand::StopMonitor:
        // Stopping what was not started still settles the lists and says it stopped.
        if (state == RunState::Monitoring || atRest)
            return RunTransition{RunState::Idle, kMonitorStopped};
        break;
    case RunCommand::Demo:
        if (atRest || state == RunState::PlayingRow || state == RunState::Demonstrating)
            return RunTransition{RunState::Demonstrating, kDemoStarted};
        break;
    case RunCommand::LoopDemo:
        if (atRest || state == RunState::PlayingRow || state == RunState::LoopDemonstrating)
            return RunTransition{RunState::LoopDemonstrating, kDemoStarted};
        break;
    case RunCommand::PlayRow:
        if (atRest || state == RunState::PlayingRow)
            return RunTransition{RunState::PlayingRow, kDemoStarted};
        break;
    case RunCommand::Interrupt:
        // A recording is not a demonstration: it ends by StopMonitor only.
        if (state != RunState::Monitoring)
            return RunTransition{RunState::Idle, kDemoInterrupted};
        break;
    case RunCommand::Idle:
        if (plays(state))
            return RunTransition{RunState::Idle, kIdleIndicatorText};
        if (atRest)
            return RunTransition{RunState::Idle, std::nullopt};
        break;
    }
    return std::nullopt;
}

} // namespace vorlen
