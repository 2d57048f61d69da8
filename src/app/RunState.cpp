#include "RunState.h"
#include "AppState.h"

#include <array>
#include <string_view>

namespace vorlen {

namespace {

enum class Enable { Leave, On, Off };

struct Command {
    RunCommand command;
    std::string_view indicator;
    bool busy;
    std::array<Enable, 3> enable; // by Button
};

// Every command but Idle; Idle restores the buttons instead.
constexpr std::array<Command, 5> kCommands = {{
    {RunCommand::Monitor, "开始监控...", true, {Enable::Leave, Enable::Off, Enable::Off}},
    {RunCommand::StopMonitor, "已停止监控", false, {Enable::Leave, Enable::On, Enable::On}},
    {RunCommand::Demo, "开始演示...", true, {Enable::Off, Enable::Leave, Enable::Off}},
    {RunCommand::LoopDemo, "开始演示...", true, {Enable::Off, Enable::Off, Enable::Leave}},
    {RunCommand::Interrupt, "中断演示!", false, {Enable::On, Enable::On, Enable::On}},
}};

void becomeIdle(AppState& state)
{
    state.window.update([](auto& buttons, bool& busy, std::string& indicator, bool&) {
        buttons.fill(ButtonState{});
        // A playback that ends by itself issues no text of its own: while Busy, the indicator
        // still says it plays. A stop or an interrupt has cleared Busy and its text stays.
        if (busy)
            indicator = MainWindowState::kIdleIndicatorText;
        busy = false;
    });
    state.mouseList.setEnabled(true);
    state.keyboardList.setEnabled(true);
}

} // namespace

void setRunState(AppState& state, RunCommand command)
{
    if (command == RunCommand::Idle) {
        becomeIdle(state);
        return;
    }
    for (const Command& entry : kCommands) {
        if (entry.command != command)
            continue;
        state.window.showIndicatorText(std::string(entry.indicator));
        state.window.update([&](auto& buttons, bool& busy, std::string&, bool&) {
            busy = entry.busy;
            for (size_t i = 0; i < buttons.size(); ++i)
                if (entry.enable[i] != Enable::Leave)
                    buttons[i].enabled = entry.enable[i] == Enable::On;
        });
        return;
    }
}

} // namespace vorlen
