/*
 * Records the desktop's input into the shared state and saves it as a script. Input capture feeds
 * the monitor while the Qt event loop runs; F1 or a signal ends the recording and quits the loop.
 * Only then are the hotkeys and the capture taken down and the rows saved, with a recovery script
 * as the fallback if saving fails.
 */
#include "CliCommand.h"
#include "HeadlessSession.h"
#include "app/AppState.h"
#include "app/SignalWatcher.h"
#include "platform/VirtualKeys.h"
#include "recorder/Monitor.h"
#include "script/ScriptFile.h"

#include <QCoreApplication>

#include <cstdio>

namespace vorlen {

namespace {

struct RecordArgs {
    std::string path;
    bool all = false;
};

bool parseArgs(const std::vector<std::string>& args, RecordArgs& parsed)
{
    for (const std::string& arg : args) {
        if (arg == "--all") {
            parsed.all = true;
        } else if (parsed.path.empty() && !(arg.size() > 1 && arg[0] == '-')) {
            parsed.path = arg;
        } else {
            std::fprintf(stderr, "vorlen record: unexpected argument %s (see vorlen --help)\n",
                         arg.c_str());
            return false;
        }
    }
    if (parsed.path.empty()) {
        std::fprintf(stderr, "vorlen record: no script file given (vorlen record FILE [--all])\n");
        return false;
    }
    return true;
}

int runRecord(const std::vector<std::string>& args)
{
    RecordArgs parsed;
    if (!parseArgs(args, parsed))
        return 2;
    // The recording's log lines go to stderr; stdout carries only the row counts.
    const auto session = HeadlessSession::open(CommandLogView(stderr, "vorlen record: ", "record"));
    if (!session)
        return 1;
    Platform& platform = session->platform();
    AppState& state = session->state();
    if (parsed.all) {
        for (auto& flag : state.monitorFlags)
            flag = true; // for this run only; the settings keep their own
    }

    Monitor& monitor = session->core().monitor();
    // Installed before recording starts, so a desktop that can't be captured ends the command with
    // no file touched.
    if (!platform.capture->install(
            [&monitor](const InputEvent& event) { monitor.handleEvent(event); })) {
        std::fprintf(stderr, "vorlen record: cannot capture the desktop's input: %s\n",
                     platform.capture->failure().c_str());
        return 1;
    }
    // The monitor has only a toggle, so the state is tested first: a signal arriving after F1 has
    // already ended the recording would otherwise start a new one.
    const auto stop = [&monitor] {
        if (monitor.isMonitoring())
            monitor.toggleFromHotkey();
        QCoreApplication::quit();
    };
    // F1 flips the recording and quits only if that left it stopped.
    const auto toggle = [&monitor] {
        monitor.toggleFromHotkey();
        if (!monitor.isMonitoring())
            QCoreApplication::quit();
    };
    // A key held elsewhere is not fatal; the result only decides which keys the message below
    // names.
    const bool f1 = session->registerStopKeys("vorlen record: ", {{vk::kF1, 0, toggle}});
    SignalWatcher signalWatcher([&stop](int) { stop(); });

    // The first toggle starts the recording, after the ways to stop it are in place.
    monitor.toggleFromHotkey();
    std::fprintf(stderr, "vorlen record: recording; %s stops and saves %s\n",
                 f1 ? "F1 or Ctrl+C" : "Ctrl+C", parsed.path.c_str());
    QCoreApplication::exec();

    // Hotkeys and capture go before the save, so a late F1 or input event can't change the rows
    // being written.
    platform.hotkeys->unregisterAll();
    platform.capture->remove();
    const Status saved = saveScript(state, parsed.path);
    if (!saved) {
        std::fprintf(stderr, "vorlen record: cannot save %s: %s\n", parsed.path.c_str(),
                     saved.message.c_str());
        // The rows are the user's only copy of what was done: they go where nothing is lost.
        (void)session->core().files().saveRecoveryScript();
        return 1;
    }
    // A save can succeed and still have something to tell; this does not change the exit code.
    if (!saved.notice.empty())
        std::fprintf(stderr, "vorlen record: %s\n", saved.notice.c_str());
    std::printf("%s: %d mouse rows, %d keyboard rows\n", parsed.path.c_str(),
                state.mouseList.rowCount(), state.keyboardList.rowCount());
    return 0;
}

} // namespace

CliCommand recordCommand()
{
    return {"record", "FILE [--all]",
            "record the desktop's mouse and keyboard until F1 or Ctrl+C, then save FILE (.qscr);"
            " --all records every kind of event whatever the settings say",
            runRecord};
}

} // namespace vorlen
