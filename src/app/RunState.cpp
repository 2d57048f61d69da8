#include "RunState.h"
#include "AppState.h"

#include <array>

namespace vorlen {

namespace {

struct Command {
    std::string_view text;
    std::string_view indicator; // empty: indicator unchanged
    bool busy;
    std::array<int, 3> enable; // per button: 1 enable, 0 disable, -1 leave
};

constexpr std::array<Command, 5> kCommands = {{
    {"监控", "开始监控...", true, {-1, 0, 0}},
    {"停止监控", "已停止监控", false, {-1, 1, 1}},
    {"演示", "开始演示...", true, {0, -1, 0}},
    {"循环演示", "开始演示...", true, {0, 0, -1}},
    {"中断演示", "中断演示!", false, {1, 1, 1}},
}};

// True for the texts that say the program records or plays.
bool saysBusy(const std::string& indicator)
{
    for (const Command& entry : kCommands)
        if (entry.busy && entry.indicator == indicator)
            return true;
    return false;
}

void becomeIdle(AppState& state)
{
    state.window.update([](auto& buttons, bool& busy, std::string& indicator, bool&) {
        buttons[0] = {"监视(F1)", true, false};
        buttons[1] = {"演示(F2)", true, false};
        buttons[2] = {"循环演示(F3)", true, false};
        busy = false;
        // A playback that ends by itself issues no text of its own: without this the
        // indicator would go on saying it plays. A stop's or an interrupt's text stays.
        if (saysBusy(indicator))
            indicator = MainWindowState::kIdleIndicatorText;
    });
    state.mouseList.setEnabled(true);
    state.keyboardList.setEnabled(true);
}

} // namespace

void setRunState(AppState& state, std::string_view command)
{
    if (command == "空闲") {
        becomeIdle(state);
        return;
    }
    for (const Command& entry : kCommands) {
        if (entry.text != command)
            continue;
        state.window.showIndicatorText(std::string(entry.indicator));
        state.window.update([&](auto& buttons, bool& busy, std::string&, bool&) {
            busy = entry.busy;
            for (int i = 0; i < 3; ++i)
                if (entry.enable[i] >= 0)
                    buttons[i].enabled = entry.enable[i] == 1;
        });
        return;
    }
}

} // namespace vorlen
