#pragma once

namespace vorlen {

class AppState;

// The commands that change the run state, known to the user by the indicator texts they show.
enum class RunCommand {
    Monitor,     // "监控": recording starts
    StopMonitor, // "停止监控": recording ends; Idle follows
    Demo,        // "演示": one demonstration starts
    LoopDemo,    // "循环演示": a looping demonstration starts
    Interrupt,   // "中断演示": a demonstration was interrupted; Idle follows
    Idle,        // "空闲": back at rest, every run button shows its start caption
};

// Changes the run state: the indicator text, Busy, and which run buttons are enabled.
void setRunState(AppState& state, RunCommand command);

} // namespace vorlen
