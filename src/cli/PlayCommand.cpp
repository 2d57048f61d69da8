#include "CliCommand.h"
#include "HeadlessSession.h"
#include "app/AppState.h"
#include "app/SignalWatcher.h"
#include "automation/PictureSearch.h"
#include "automation/ScreenAutomation.h"
#include "platform/VirtualKeys.h"
#include "playback/Playback.h"
#include "policy/PolicyEvaluator.h"
#include "script/ScriptFiles.h"

#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace vorlen {

namespace {

constexpr int kEndPollMs = 5;
constexpr int kExitInterrupted = 130; // as a shell reports Ctrl+C

struct PlayArgs {
    std::string path;
    bool loop = false;
};

bool parseArgs(const std::vector<std::string>& args, PlayArgs& parsed)
{
    for (const std::string& arg : args) {
        if (arg == "--loop") {
            parsed.loop = true;
        } else if (parsed.path.empty() && !(arg.size() > 1 && arg[0] == '-')) {
            parsed.path = arg;
        } else {
            std::fprintf(stderr, "vorlen play: unexpected argument %s (see vorlen --help)\n",
                         arg.c_str());
            return false;
        }
    }
    if (parsed.path.empty()) {
        std::fprintf(stderr, "vorlen play: no script file given (vorlen play FILE [--loop])\n");
        return false;
    }
    return true;
}

int runPlay(const std::vector<std::string>& args)
{
    PlayArgs parsed;
    if (!parseArgs(args, parsed))
        return 2;
    // Log lines go to stdout, one per line.
    const auto session = HeadlessSession::open(CommandLogView(stdout, "", "play"));
    if (!session || !session->canInject("vorlen play: "))
        return 1;
    Platform& platform = session->platform();
    AppState& state = session->state();

    ScriptFiles files(state);
    const Status opened = files.open(parsed.path);
    if (!opened || !files.waitUntilOpened()) {
        std::fprintf(stderr, "vorlen play: cannot open %s: %s\n", parsed.path.c_str(),
                     opened.message.empty() ? "the load was stopped" : opened.message.c_str());
        return 1;
    }

    // Declared after the script files and before the hotkeys, so it ends (releasing whatever
    // is held) before the platform objects go.
    Playback playback(state, *platform.injector);
    ScreenAutomation automation(*platform.screen,
                                [&](const std::string& line) { state.window.appendLog(line); });
    PictureSearch search(*platform.screen);
    PolicyEvaluator policies(state, automation, search, files, playback);
    playback.setPolicyWaiter(policies);
    int exitCode = 0;
    const auto interrupt = [&](int code) {
        if (exitCode != 0)
            return;
        exitCode = code;
        playback.interruptDemo(true);
        QCoreApplication::quit();
    };
    session->registerStopKeys("vorlen play: ",
                              {{vk::kF2, 0, [&] { interrupt(kExitInterrupted); }},
                               {vk::kF3, 0, [&] { interrupt(kExitInterrupted); }}});
    SignalWatcher signalWatcher([&](int signal) {
        if (signal == SIGPIPE) // whoever read the log went away (`| head`)
            std::fprintf(stderr, "vorlen play: the output was closed; stopping
");
        interrupt(SignalWatcher::exitCodeFor(signal));
    });

    // A single pass ends by itself; the run state then is idle and the workers are gone.
    QTimer endWatch;
    QObject::connect(&endWatch, &QTimer::timeout, [&] {
        if (!state.playbackActive.load() && !playback.mainRun().workers().busy())
            QCoreApplication::quit();
    });
    endWatch.start(kEndPollMs);

    playback.toggleFromHotkey(parsed.loop);
    QCoreApplication::exec();
    endWatch.stop();
    platform.hotkeys->unregisterAll();
    files.stop();
    // A timeout run may still play after the demonstration; its workers use the policies,
    // which are destroyed before the playback.
    playback.stopTimeoutRun();
    return exitCode;
}

} // namespace

CliCommand playCommand()
{
    return {"play", "FILE [--loop]",
            "play a script (.qscr) once, or in a loop with --loop, printing the log lines; F2, F3, "
            "Ctrl+C or SIGTERM interrupt it (exit 130, 143 for SIGTERM) and release held input",
            runPlay};
}

} // namespace vorlen
