#include "CliCommand.h"
#include "app/OwnHotkeys.h"
#include "platform/Console.h"

#include <QCoreApplication>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace vorlen {

namespace {

// What each of the window's hotkeys does, by HotkeyAction.
constexpr const char* kHotkeyHelp[kHotkeyActionCount] = {
    "record / stop", "play once / stop", "play in a loop / stop", "quit", "show / hide the window"};

void printHotkeys(std::FILE* out)
{
    std::fprintf(out,
                 "hotkeys in the window (defaults; 设置 > 热键设置 changes or turns them off):\n");
    for (const HotkeyDefinition& definition : kHotkeyDefinitions)
        std::fprintf(out, "       %-8s %s\n",
                     hotkeyText(definition.defaultKey.vk, definition.defaultKey.modifiers).c_str(),
                     kHotkeyHelp[static_cast<size_t>(definition.action)]);
    std::fprintf(out, "'vorlen play' stops on F2 or F3, 'vorlen record' on F1 (or Ctrl+C).\n");
}

void printHelp(std::FILE* out)
{
    std::fprintf(out, "usage: vorlen [FILE.qscr]        start the program (and open the script)\n");
    for (const auto& command : cliCommands())
        std::fprintf(out, "       vorlen %s %s\n           %s\n", command.name.c_str(),
                     command.usage.c_str(), command.summary.c_str());
    std::fprintf(out, "       vorlen --version           show the version\n");
    std::fprintf(out, "       vorlen --help              show this text\n");
    printHotkeys(out);
}

// A mistyped command must not start the window; the window only takes a script that exists.
int refuse(const char* why, const std::string& argument)
{
    std::fprintf(stderr, "vorlen: %s: %s\n", why, argument.c_str());
    printHelp(stderr);
    return 2;
}

bool isExistingFile(const std::string& utf8Path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(
        std::filesystem::path(std::u8string(utf8Path.begin(), utf8Path.end())), error);
}

// Commands need no GLib main loop, and Qt's own costs less to start and to wake (a replay
// wakes for every key it types). Qt reads the variable only here; it is put back, so nothing
// started later inherits it.
std::unique_ptr<QCoreApplication> makeCommandApplication(int& argc, char** argv)
{
    const char* kNoGlib = "QT_NO_GLIB";
    const bool chosen = qEnvironmentVariableIsSet(kNoGlib);
    const QByteArray choice = qgetenv(kNoGlib);
    qputenv(kNoGlib, "1");
    auto app = std::make_unique<QCoreApplication>(argc, argv);
    if (chosen)
        qputenv(kNoGlib, choice);
    else
        qunsetenv(kNoGlib);
    return app;
}

} // namespace

int runCommandLine(int argc, char** argv, bool& handled)
{
    handled = false;
    const std::vector<std::string> arguments = commandLineArguments(argc, argv);
    if (arguments.size() < 2)
        return 0;
    const std::string& first = arguments[1];
    const bool help = first == "--help" || first == "-h" || first == "help";
    const bool version = first == "--version";
    const CliCommand* command = nullptr;
    for (const auto& candidate : cliCommands())
        if (candidate.name == first)
            command = &candidate;
    const bool option = first.size() > 1 && first[0] == '-';
    const bool scriptFile = !help && !version && !command && !option && isExistingFile(first);
    if (scriptFile && arguments.size() == 2)
        return 0;
    // Everything else prints: a command, the help or a refusal.
    handled = true;
    connectStandardStreams();
    if (help) {
        printHelp(stdout);
        return 0;
    }
    if (version) {
        std::printf("vorlen %s\n", VORLEN_VERSION);
        return 0;
    }
    if (command) {
        // Commands may use Qt Core (timers, events, images) but never widgets.
        const std::unique_ptr<QCoreApplication> app =
            command->filesOnly ? nullptr : makeCommandApplication(argc, argv);
        return command->run({arguments.begin() + 2, arguments.end()});
    }
    if (option)
        return refuse("unknown option", first);
    if (!scriptFile)
        return refuse("no such command or script file", first);
    return refuse("the window takes one script file, not", arguments[2]);
}

} // namespace vorlen
