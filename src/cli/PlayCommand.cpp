#include "CliCommand.h"
#include "app/AppState.h"
#include "app/MainView.h"
#include "app/ScriptKey.h"
#include "app/SettingsApplier.h"
#include "app/SettingsStore.h"
#include "app/SignalWatcher.h"
#include "automation/PictureSearch.h"
#include "automation/ScreenAutomation.h"
#include "platform/Platform.h"
#include "playback/Playback.h"
#include "policy/PolicyEvaluator.h"
#include "script/ScriptFiles.h"

#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace vorlen {

namespace {

constexpr int kVkF2 = 113;
constexpr int kVkF3 = 114;
constexpr int kEndPollMs = 5;
constexpr int kExitInterrupted = 130; // as a shell reports Ctrl+C
constexpr int kExitTerminated = 143;

// The log lines go to stdout, one per line; messages to stderr.
class StdoutLogView final : public MainView {
public:
    void logAppended(const std::string& line) override
    {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
    void statusChanged(int, const std::string&) override {}
    void controlsChanged() override {}
    void progressChanged(long long, long long) override {}
    void showMessage(const std::string& title, const std::string& text, MessageIcon) override
    {
        std::fprintf(stderr, "vorlen play: %s: %s\n", title.c_str(), text.c_str());
    }
    bool confirm(const std::string&, const std::string&) override { return false; }
};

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
            std::fprintf(stderr, "vorlen play: unexpected argument %s (see vorlen --help)\n", arg.c_str());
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
    PlatformResult loaded = loadPlatform();
    if (!loaded.platform) {
        std::fprintf(stderr, "%s\n", loaded.error.c_str());
        return 1;
    }
    Platform& platform = *loaded.platform;

    SettingsStore settings;
    AppState state(*platform.clock, settings);
    StdoutLogView view;
    state.window.attachView(&view);
    fillOperationNames(state);
    loadSettings(state);
    state.scriptKey = loadScriptKey(settings);
    state.screenWidth = platform.screen->screenWidth();
    state.screenHeight = platform.screen->screenHeight();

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
    for (int vk : {kVkF2, kVkF3})
        platform.hotkeys->registerHotkey(vk, 0, [&] { interrupt(kExitInterrupted); });
    SignalWatcher signalWatcher(
        [&](int signal) { interrupt(signal == SIGTERM ? kExitTerminated : kExitInterrupted); });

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
