/*
 * Checks which run command is accepted in which state and how the buttons follow from the result.
 * Two tables cover runTransition and runControlsOf case by case, and the fixture tests then apply
 * commands to the controller inside a real AppState. Order matters most for the two lists: a
 * recording disables them after it starts, StopMonitor leaves them disabled, and the Idle command
 * that follows enables them again before another command can take effect.
 */
#include "app/AppState.h"
#include "app/SettingsStore.h"
#include "platform/fake/FakeClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <string>

using namespace vorlen;

namespace {

// Short names keep each table row on one line; `none` stands for a refused command.
constexpr RunState I = RunState::Idle;
constexpr RunState M = RunState::Monitoring;
constexpr RunState D = RunState::Demonstrating;
constexpr RunState L = RunState::LoopDemonstrating;
constexpr RunState R = RunState::PlayingRow;
constexpr std::nullopt_t none = std::nullopt;

// One expected answer of runTransition. An empty `to` means the command is refused, while a `to`
// equal to `from` is an accepted command that keeps the state. Idle with Interrupt is accepted and
// still changes the indicator; Monitoring with Interrupt is refused.
struct TransitionCase {
    RunState from;
    RunCommand command;
    std::optional<RunState> to;
    const char* indicator; // nullptr: keeps its text
};

// Every state against every command: a run is ended only by its own stop, and a recording
// and a demonstration never replace each other.
const TransitionCase kTransitions[] = {
    {I, RunCommand::Monitor, M, "开始监控..."},
    {I, RunCommand::StopMonitor, I, "已停止监控"},
    {I, RunCommand::Demo, D, "开始演示..."},
    {I, RunCommand::LoopDemo, L, "开始演示..."},
    {I, RunCommand::PlayRow, R, "开始演示..."},
    {I, RunCommand::Interrupt, I, "中断演示!"},
    {I, RunCommand::Idle, I, nullptr},
    {M, RunCommand::Monitor, none, nullptr},
    {M, RunCommand::StopMonitor, I, "已停止监控"},
    {M, RunCommand::Demo, none, nullptr},
    {M, RunCommand::LoopDemo, none, nullptr},
    {M, RunCommand::PlayRow, none, nullptr},
    {M, RunCommand::Interrupt, none, nullptr},
    {M, RunCommand::Idle, none, nullptr},
    {D, RunCommand::Monitor, none, nullptr},
    {D, RunCommand::StopMonitor, none, nullptr},
    {D, RunCommand::Demo, D, "开始演示..."},
    {D, RunCommand::LoopDemo, none, nullptr},
    {D, RunCommand::PlayRow, none, nullptr},
    {D, RunCommand::Interrupt, I, "中断演示!"},
    {D, RunCommand::Idle, I, "空闲中..."},
    {L, RunCommand::Monitor, none, nullptr},
    {L, RunCommand::StopMonitor, none, nullptr},
    {L, RunCommand::Demo, none, nullptr},
    {L, RunCommand::LoopDemo, L, "开始演示..."},
    {L, RunCommand::PlayRow, none, nullptr},
    {L, RunCommand::Interrupt, I, "中断演示!"},
    {L, RunCommand::Idle, I, "空闲中..."},
    {R, RunCommand::Monitor, none, nullptr},
    {R, RunCommand::StopMonitor, none, nullptr},
    {R, RunCommand::Demo, D, "开始演示..."},
    {R, RunCommand::LoopDemo, L, "开始演示..."},
    {R, RunCommand::PlayRow, R, "开始演示..."},
    {R, RunCommand::Interrupt, I, "中断演示!"},
    {R, RunCommand::Idle, I, "空闲中..."},
};

TEST(RunControllerTest, TransitionTableCoversEveryStateAndCommand)
{
    // Five states by seven commands. The count cannot tell a repeated row from a missing one, so
    // keep exactly one row for each pair when a state or a command is added.
    EXPECT_EQ(std::size(kTransitions), 5u * 7u);
    for (const TransitionCase& c : kTransitions) {
        SCOPED_TRACE(testing::Message() << "from " << static_cast<int>(c.from) << " command "
                                        << static_cast<int>(c.command));
        const std::optional<RunTransition> transition = runTransition(c.from, c.command);
        ASSERT_EQ(transition.has_value(), c.to.has_value());
        // A refusal has nothing more to compare. Past this point the assertion above guarantees
        // that c.to holds a value, so it can be dereferenced.
        if (!transition)
            continue;
        EXPECT_EQ(transition->next, *c.to);
        // Presence is compared first, because a transition without a text means that the indicator
        // keeps what it shows, which is not the same as an empty text.
        EXPECT_EQ(transition->indicator.has_value(), c.indicator != nullptr);
        if (c.indicator) {
            EXPECT_EQ(*transition->indicator, c.indicator);
        }
    }
}

// The inputs of runControlsOf and the controls expected from them. The arrays are indexed by
// Button: monitor, demo, loop demo.
struct ControlsCase {
    RunState state;
    bool pressed;
    bool held;
    const char* captions[3];
    bool enabled[3];
    bool down[3];
    bool busy;
};

// `held` disables all three buttons in both states tried with it, Idle and PlayingRow, but leaves
// captions and busy alone. `pressed` decides whether the running demo or loop button is down:
// Demonstrating gives {0, 1, 0} with it and {0, 0, 0} without. PlayingRow enables the demo button,
// so the run can be ended there, yet the button keeps its usual caption and stays up.
const ControlsCase kControls[] = {
    {I, false, false, {"监视(F1)", "演示(F2)", "循环演示(F3)"}, {1, 1, 1}, {0, 0, 0}, false},
    {I, false, true, {"监视(F1)", "演示(F2)", "循环演示(F3)"}, {0, 0, 0}, {0, 0, 0}, false},
    {M, true, false, {"停止(F1)", "演示(F2)", "循环演示(F3)"}, {1, 0, 0}, {1, 0, 0}, true},
    // Both ways of starting a recording flip the button down.
    {M, false, false, {"停止(F1)", "演示(F2)", "循环演示(F3)"}, {1, 0, 0}, {1, 0, 0}, true},
    {D, true, false, {"监视(F1)", "终止(F2)", "循环演示(F3)"}, {0, 1, 0}, {0, 1, 0}, true},
    {D, false, false, {"监视(F1)", "终止(F2)", "循环演示(F3)"}, {0, 1, 0}, {0, 0, 0}, true},
    {L, true, false, {"监视(F1)", "演示(F2)", "终止循环(F3)"}, {0, 0, 1}, {0, 0, 1}, true},
    {L, false, false, {"监视(F1)", "演示(F2)", "终止循环(F3)"}, {0, 0, 1}, {0, 0, 0}, true},
    {R, true, false, {"监视(F1)", "演示(F2)", "循环演示(F3)"}, {0, 1, 0}, {0, 0, 0}, true},
    {R, true, true, {"监视(F1)", "演示(F2)", "循环演示(F3)"}, {0, 0, 0}, {0, 0, 0}, true},
};

TEST(RunControllerTest, ControlsAreDerivedFromTheStateAlone)
{
    for (const ControlsCase& c : kControls) {
        SCOPED_TRACE(testing::Message() << "state " << static_cast<int>(c.state) << " pressed "
                                        << c.pressed << " held " << c.held);
        const RunControls controls = runControlsOf(c.state, c.pressed, c.held);
        for (size_t i = 0; i < kRunButtonCount; ++i) {
            const auto which = static_cast<Button>(i);
            const ButtonState& button = controls.button(which);
            // The caption comes from the button's own running flag: while monitoring, the first
            // button is running and reads 停止(F1).
            EXPECT_EQ(runButtonCaption(which, button.running), c.captions[i]) << i;
            EXPECT_EQ(button.enabled, c.enabled[i]) << i;
            EXPECT_EQ(button.down, c.down[i]) << i;
        }
        EXPECT_EQ(controls.busy, c.busy);
        EXPECT_EQ(controls.quiet, !c.busy) << "menus open exactly while nothing runs";
    }
}

// The clock and the settings are declared first because AppState is constructed from them.
class RunControllerFixture : public testing::Test {
protected:
    FakeClock clock;
    SettingsStore settings{testing::TempDir()};
    AppState state{clock, settings};
};

TEST_F(RunControllerFixture, RefusedCommandsChangeNothingAndRestEnablesTheLists)
{
    EXPECT_TRUE(state.run.apply(RunCommand::Monitor));
    // Disabled by hand, as a recording does once it has started, to show that the refused commands
    // below do not enable the lists.
    state.run.setListsEnabled(false);
    EXPECT_FALSE(state.run.apply(RunCommand::Demo));
    EXPECT_FALSE(state.run.apply(RunCommand::Interrupt));
    EXPECT_EQ(state.run.state(), RunState::Monitoring);
    EXPECT_EQ(state.window.indicatorText(), "开始监控...");
    EXPECT_FALSE(state.mouseList.isEnabled());

    // Stopping and coming to rest are two steps. After StopMonitor the state is already Idle, so
    // the Idle command that follows changes no state, but it must still be accepted because it is
    // what enables the lists.
    EXPECT_TRUE(state.run.apply(RunCommand::StopMonitor));
    EXPECT_EQ(state.run.state(), RunState::Idle);
    EXPECT_FALSE(state.mouseList.isEnabled()) << "the recorder settles its rows first";
    EXPECT_TRUE(state.run.apply(RunCommand::Idle));
    EXPECT_TRUE(state.mouseList.isEnabled());
    EXPECT_TRUE(state.keyboardList.isEnabled());
    EXPECT_EQ(state.window.indicatorText(), "已停止监控") << "rest keeps a stop's text";
    EXPECT_EQ(state.run.caption(Button::Monitor), "监视(F1)");
}

// A run ending on a worker while the user starts a recording: the recording's disabling of the
// lists must not be undone by the end of the earlier run. The mouse list's notification comes
// between the two lists' enabling, which is where the recording is started here.
TEST_F(RunControllerFixture, RestEnablesTheListsBeforeAnotherCommandCanApply)
{
    ASSERT_TRUE(state.run.apply(RunCommand::Demo));
    state.run.setListsEnabled(false);
    // Pending changes are taken before the listener is set, so that the notification it reacts to
    // is the one from enabling the list.
    state.mouseList.takeChanges();
    std::future<void> recording;
    state.mouseList.setChangeListener([&] {
        // A valid future means the recording was already started, so later notifications do not
        // start a second one.
        if (recording.valid())
            return;
        // The listener runs inside apply(Idle), so the recording is started from another thread,
        // the way a user's command would meet a worker that is ending its run.
        recording = std::async(std::launch::async, [&] {
            if (state.run.apply(RunCommand::Monitor))
                state.run.setListsEnabled(false);
        });
        // Gives the other thread a second to slip in between the two lists if nothing holds it
        // back. The wait must have a limit: with the order this test demands, that thread cannot
        // finish until the outer apply returns, and the outer apply is waiting for this listener.
        recording.wait_for(std::chrono::seconds(1));
    });

    EXPECT_TRUE(state.run.apply(RunCommand::Idle));
    ASSERT_TRUE(recording.valid());
    // No limit is needed now, since apply(Idle) has returned. The checks below need the
    // recording's disabling of the lists to be complete.
    recording.wait();
    // The listener refers to the local future, while the list belongs to the fixture and outlives
    // it, so the listener is removed before the test returns.
    state.mouseList.setChangeListener(nullptr);
    EXPECT_EQ(state.run.state(), RunState::Monitoring);
    EXPECT_FALSE(state.mouseList.isEnabled());
    EXPECT_FALSE(state.keyboardList.isEnabled());
}

} // namespace
