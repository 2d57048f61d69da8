#pragma once
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace vorlen {

// What the program is doing. Every control that depends on it (the run buttons, Busy, the
// idle indicator, which menus open) is derived from this one value by `runControlsOf`.
enum class RunState {
    Idle,
    Monitoring,
    Demonstrating,
    LoopDemonstrating,
    PlayingRow, // "演示该项": one mouse row played alone
};

// The indicator's text before the first state change, and once a run has ended by itself.
inline constexpr std::string_view kIdleIndicatorText = QT_TRANSLATE_NOOP("RunState", "空闲中...");

// The commands that change the run state, known to the user by the indicator texts they show.
enum class RunCommand {
    Monitor,     // "监控": recording starts
    StopMonitor, // "停止监控": recording ends, back at rest
    Demo,        // "演示": one demonstration starts
    LoopDemo,    // "循环演示": a looping demonstration starts
    PlayRow,     // a row played alone starts
    Interrupt,   // "中断演示": a demonstration was interrupted, back at rest
    Idle,        // "空闲": a run ended by itself, back at rest
};

enum class Button {
    Monitor = 0,
    Demo = 1,
    Loop = 2
}; // "monitorButton", "demoButton", "loopButton"
inline constexpr size_t kRunButtonCount = 3;

struct ButtonState {
    bool running = false; // shows the caption that ends its run
    bool enabled = true;
    bool down = false;
    bool operator==(const ButtonState&) const = default;
};

// The captions of each run button, by Button: at rest, and while its run goes on. These and
// the indicator texts are source texts the window translates in the "RunState" context.
struct RunButtonCaptions {
    std::string_view idle;
    std::string_view running;
};
inline constexpr std::array<RunButtonCaptions, kRunButtonCount> kRunButtonCaptions = {{
    {QT_TRANSLATE_NOOP("RunState", "监视(F1)"), QT_TRANSLATE_NOOP("RunState", "停止(F1)")},
    {QT_TRANSLATE_NOOP("RunState", "演示(F2)"), QT_TRANSLATE_NOOP("RunState", "终止(F2)")},
    {QT_TRANSLATE_NOOP("RunState", "循环演示(F3)"), QT_TRANSLATE_NOOP("RunState", "终止循环(F3)")},
}};

constexpr std::string_view runButtonCaption(Button which, bool running)
{
    const RunButtonCaptions& captions = kRunButtonCaptions[static_cast<size_t>(which)];
    return running ? captions.running : captions.idle;
}

// The controls a run state shows.
struct RunControls {
    std::array<ButtonState, kRunButtonCount> buttons;
    bool busy = false;
    // Nothing records or plays: the file and settings menus open, a script may be opened.
    bool quiet = true;

    const ButtonState& button(Button which) const { return buttons[static_cast<size_t>(which)]; }
};

// `pressed`: the run's button is shown down. A recording always shows it so; a demonstration
// only when its hotkey started it (a click leaves the two-state button up).
// `buttonsHeld`: a task that must not be interleaved with a run (the only-view filter while
// its sub-list is shown) keeps every run button disabled.
RunControls runControlsOf(RunState state, bool pressed, bool buttonsHeld);

// Where a command leads from a state, and what the indicator then says (nothing: it keeps
// its text). A command that does not apply in the state has no transition.
struct RunTransition {
    RunState next;
    std::optional<std::string_view> indicator;
};
std::optional<RunTransition> runTransition(RunState state, RunCommand command);

} // namespace vorlen
