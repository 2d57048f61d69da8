#include "CliCommand.h"

#include <QCoreApplication>

#include <cstdio>
#include <string_view>

namespace vorlen {

namespace {

void printHelp()
{
    std::printf("usage: vorlen [FILE.qscr]        start the program (and open the script)\n");
    for (const auto& command : cliCommands())
        std::printf("       vorlen %s %s\n           %s\n", command.name.c_str(),
                    command.usage.c_str(), command.summary.c_str());
    std::printf("       vorlen --help              show this text\n");
}

} // namespace

int runCommandLine(int argc, char** argv, bool& handled)
{
    handled = false;
    if (argc < 2)
        return 0;
    const std::string_view first = argv[1];
    if (first == "--help" || first == "-h" || first == "help") {
        handled = true;
        printHelp();
        return 0;
    }
    for (const auto& command : cliCommands()) {
        if (command.name != first)
            continue;
        handled = true;
        // Commands may use Qt Core (timers, events, images) but never widgets.
        QCoreApplication app(argc, argv);
        std::vector<std::string> args(argv + 2, argv + argc);
        return command.run(args);
    }
    if (first.size() > 1 && first[0] == '-') {
        handled = true;
        std::fprintf(stderr, "vorlen: unknown option %s (see vorlen --help)\n", argv[1]);
        return 2;
    }
    return 0;
}

} // namespace vorlen
