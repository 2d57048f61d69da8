#include "CliCommand.h"
#include "HeadlessSession.h"
#include "ScriptCommandArgs.h"
#include "app/AppState.h"
#include "app/SignalWatcher.h"
#include "platform/VirtualKeys.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace vorlen {

namespace {

// The end of a single pass is announced by the run; the poll is only a safety net, and rare,
// because every wake-up of an otherwise idle process costs CPU for the whole replay.
constexpr int kEndPollMs = 1000;
constexpr int kExitInterrupted = 130; // as a shell reports Ctrl+C

constexpr const char* kUsage = "vorlen play FILE [--loop] [--speed F] [--follow-windows]";

struct PlayArgs {
    std::string path;
    bool loop = false;
    bool followWindows = false;
    double speed = 1.0;
};

bool parseSpeedArg(const std::string& text, PlayArgs& parsed)
{
    const std::optional<double> speed = parsePlaySpeed(text);
    if (!speed) {
        std::fprintf(stderr, "vorlen play: --speed wants a number from %g to %g, not \"%s\" (%s)\n",
                     kMinPlaySpeed, kMaxPlaySpeed, text.c_str(), kUsage);
        return false;
    }
    parsed.speed = *speed;
    return true;
}

bool parseArgs(const std::vector<std::string>& args, PlayArgs& parsed)
{
    static const std::string kSpeedEquals = "--speed=";
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--loop") {
            parsed.loop = true;
        } else if (arg == "--follow-windows") {
            parsed.followWindows = true;
        } else if (arg == "--speed") {
            if (i + 1 == args.size()) {
                std::fprintf(stderr, "vorlen play: --speed needs a value (%s)\n", kUsage);
                return false;
            }
            if (!parseSpeedArg(args[++i], parsed))
                return false;
        } else if (arg.rfind(kSpeedEquals, 0) == 0) {
            if (!parseSpeedArg(arg.substr(kSpeedEquals.size()), parsed))
                return false;
        } else if (parsed.path.empty() && !(arg.size() > 1 && arg[0] == '-')) {
            parsed.path = arg;
        } else {
            std::fprintf(stderr, "vorlen play: unexpected argument %s (see vorlen --help)\n",
                         arg.c_str());
            return false;
        }
    }
    if (parsed.path.empty()) {
        std::fprintf(stderr, "vorlen play: no script file given (%s)\n", kUsage);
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

    ScriptFiles& files = session->core().files();
    files.setYieldPerRow(false); // nothing to keep responsive, and each yield is a wake-up
    const Status opened = files.open(parsed.path);
    if (!opened || !files.waitUntilOpened()) {
        std::fprintf(stderr, "vorlen play: cannot open %s: %s\n", parsed.path.c_str(),
                     opened.message.empty() ? "the load was stopped" : opened.message.c_str());
        return 1;
    }

    // The session's core ends the playback (releasing whatever is held) before the platform
    // objects go.
    Playback& playback = session->core().playback();
    playback.setSpeed(parsed.speed);
    // For this run only; the stored `follow-windows` turns it on as well.
    if (parsed.followWindows)
        state.menu.followWindows = true;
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
        if (isBrokenPipeSignal(signal)) // whoever read the log went away (`| head`)
            std::fprintf(stderr, "vorlen play: the output was closed; stopping\n");
        interrupt(SignalWatcher::exitCodeFor(signal));
    });

    // A single pass ends by itself; the run state then is idle. The worker that ended it
    // returns right after and is joined when the playback goes.
    QCoreApplication* app = QCoreApplication::instance();
    playback.mainRun().setEndListener([app] {
        QMetaObject::invokeMethod(
            app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    });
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
    // A timeout run may still play after the demonstration: it ends here, before the
    // exit code is returned, not when the session goes.
    playback.stopTimeoutRun();
    if (exitCode == 0 && playback.startFailed())
        return 1;
    return exitCode;
}

} // namespace

CliCommand playCommand()
{
    return {"play", "FILE [--loop] [--speed F] [--follow-windows]",
            "play a script (.qscr) once, or in a loop with --loop, at F times the recorded pace "
            "(0.1 to 10, default 1), printing the log lines; with --follow-windows rows recorded "
            "over a window play at their place in that window wherever it is now; F2, F3, "
            "Ctrl+C or SIGTERM interrupt it (exit 130, 143 for SIGTERM) and release held input",
            runPlay};
}

} // namespace vorlen
