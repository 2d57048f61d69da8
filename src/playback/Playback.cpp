#include "Playback.h"
#include "ListPlayer.h"
#include "MouseRowPlayer.h"
#include "PlaybackLog.h"
#include "app/AppState.h"
#include "app/RowView.h"

namespace vorlen {

Playback::Playback(AppState& state, InputInjector& injector)
    : Playback(state, injector, m_delayWaiter)
{
}

Playback::Playback(AppState& state, InputInjector& injector, PlaybackWaiter& waiter)
    : m_state(state), m_services{state, waiter, &m_noPolicies},
      m_mainRun(RunKind::Main, state.mouseList, state.keyboardList, state.playbackActive, injector),
      m_timeoutRun(RunKind::Timeout, state.policyMouseList, state.policyKeyboardList,
                   m_timeoutActive, injector)
{
}

Playback::~Playback()
{
    for (PlaybackRun* run : {&m_mainRun, &m_timeoutRun}) {
        run->workers().stop();
        run->input().releaseAll();
    }
}

void Playback::setPolicyWaiter(PolicyWaiter& policies)
{
    m_services.policies = &policies;
}

void Playback::setSpeed(double speed)
{
    m_mainRun.setSpeed(speed);
    m_timeoutRun.setSpeed(speed);
}

void Playback::toggleFromHotkey(bool loop)
{
    if (!m_state.run.button(loop ? Button::Loop : Button::Demo).enabled)
        return;
    toggle(loop, StartKind::Hotkey);
}

void Playback::toggleFromButton(bool loop)
{
    toggle(loop, StartKind::Button);
}

void Playback::toggle(bool loop, StartKind kind)
{
    if (m_state.run.button(loop ? Button::Loop : Button::Demo).running) {
        interruptDemo(false);
        return;
    }
    startMainRun(loop, kind);
}

void Playback::startMainRun(bool loop, StartKind kind)
{
    // Never two chains over one run: whatever is left of an earlier start or a row played
    // alone ends first.
    endWorkers(m_mainRun);
    m_mainRun.workers().open();
    m_state.run.apply(loop ? RunCommand::LoopDemo : RunCommand::Demo, kind == StartKind::Hotkey);
    if (kind == StartKind::Button) {
        m_state.window.appendLog(
            CoreMessage(loop ? MessageKind::LoopDemonstrating : MessageKind::Demonstrating));
        resetMainRun();
    } else if (loop) {
        m_state.window.appendLog(CoreMessage::stamped(MessageKind::DemoStarted));
        resetMainRun();
    } else {
        resetMainRun();
        m_state.window.appendLog(CoreMessage::stamped(MessageKind::DemoStarted));
    }
    qCDebug(lcPlayback) << "MainRun starts" << (loop ? "in a loop" : "once");
    // A single demonstration starts the keyboard player first, a loop the mouse player.
    launchPlayers(m_mainRun, loop, loop ? Side::Mouse : Side::Keyboard);
}

void Playback::resetMainRun()
{
    // The reset also points the mouse side back at `mouseList`, which a row played alone from
    // `subList` may have changed: the first step selects its row in the run's own list.
    m_mainRun.reset();
    m_state.run.setListsEnabled(false);
}

void Playback::launchPlayers(PlaybackRun& run, bool loop, Side first)
{
    // Both lists count their rows from the same instant, so lists recorded together stay
    // together however differently their rows cost.
    const int64_t start = m_services.waiter.nowUs();
    for (Side side : {Side::Mouse, Side::Keyboard})
        run.anchorTimeline(side, start);
    for (Side side : {first, otherSide(first)}) {
        std::string failure;
        if (!run.workers().launch(
                [this, &run, side, loop](const StopToken& stop) {
                    ListPlayer(m_services).run(run, side, loop, stop);
                },
                &failure) &&
            !failure.empty()) {
            reportNoThread(run, failure);
            return;
        }
    }
}

void Playback::reportNoThread(PlaybackRun& run, const std::string& failure)
{
    m_startFailed = true;
    m_state.window.appendLog(CoreMessage::about(MessageKind::DemoThreadFailed, failure));
    if (run.isMain())
        interruptDemo(false);
    else
        endWorkers(run);
}

void Playback::endWorkers(PlaybackRun& run)
{
    if (run.workers().stop()) {
        qCDebug(lcPlayback) << (run.isMain() ? "MainRun" : "TimeoutRun")
                            << "ended while still playing";
        run.input().releaseAll();
    }
}

void Playback::interruptDemo(bool exiting)
{
    qCDebug(lcPlayback) << "interrupt" << (exiting ? "at exit" : "");
    // At rest first: a run that ends by itself meanwhile then leaves the indicator's text.
    m_state.run.apply(RunCommand::Interrupt);
    // The main run first: its policy waits may start the timeout run until they have been joined.
    for (PlaybackRun* run : {&m_mainRun, &m_timeoutRun}) {
        run->workers().stop();
        run->input().releaseAll();
    }
    m_state.window.appendLog(CoreMessage::stamped(MessageKind::DemoInterrupted));
    m_mainRun.setActive(false);
    // The track lock needs no replacing: stopped workers are joined and never hold it. The
    // exit path differs from a plain interrupt only in what the caller does next.
}

void Playback::demoThisItem(ListKind kind)
{
    if (kind != ListKind::Mouse && kind != ListKind::Sub)
        return;
    // During a demonstration a row played alone would take over the mouse player's flags
    // and list; `subList` stays clickable then, so refuse here. Beside a recording or another
    // row it would be recorded or overlap.
    if (m_mainRun.active() || !m_state.run.controls().quiet)
        return;
    EventTable& list = m_state.list(kind);
    const int row = list.selection();
    // A track shows its run state from the launch on, set here before a hotkey can start a
    // recording beside it; its player returns to rest at the end of the track.
    const bool track = MouseRowView::of(list.row(row)).operation == MouseOperation::Track;
    if (track && !m_state.run.apply(RunCommand::PlayRow))
        return;
    if (kind == ListKind::Sub)
        list.setEnabled(false);
    m_mainRun.setSingleItem(Side::Mouse, true);
    m_mainRun.setPlayedList(Side::Mouse, list);
    m_mainRun.workers().open();
    std::string failure;
    if (!m_mainRun.workers().launch(
            [this, &list, row](const StopToken& stop) {
                MouseRowPlayer(m_services).play(m_mainRun, list, row, stop);
            },
            &failure)) {
        if (!failure.empty())
            reportNoThread(m_mainRun, failure);
        else if (track)
            m_state.run.apply(RunCommand::Idle);
        return;
    }
    if (kind == ListKind::Sub)
        m_state.window.reportStatus(CoreMessage::stamped(MessageKind::DemoExecuted));
}

void Playback::startTimeoutRun()
{
    endWorkers(m_timeoutRun);
    m_timeoutRun.workers().open();
    m_timeoutRun.reset();
    launchPlayers(m_timeoutRun, false, Side::Keyboard);
}

void Playback::stopTimeoutRun()
{
    endWorkers(m_timeoutRun);
}

} // namespace vorlen
